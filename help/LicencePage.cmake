# Makes the licence page: the text of LICENSE, escaped for HTML, its paragraphs (split at empty
# lines) re-flowed to the width of the window, inside the page template.
file(READ "${LICENSE}" LICENSE_TEXT)
string(REPLACE "&" "&amp;" LICENSE_TEXT "${LICENSE_TEXT}")
string(REPLACE "<" "&lt;" LICENSE_TEXT "${LICENSE_TEXT}")
string(REPLACE ">" "&gt;" LICENSE_TEXT "${LICENSE_TEXT}")
string(STRIP "${LICENSE_TEXT}" LICENSE_TEXT)
string(REGEX REPLACE "\n[ \t]*\n" "@PARAGRAPH@" LICENSE_TEXT "${LICENSE_TEXT}")
string(REPLACE "\n" " " LICENSE_TEXT "${LICENSE_TEXT}")
string(REPLACE "@PARAGRAPH@" "</p>\n<p>" LICENSE_TEXT "${LICENSE_TEXT}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
