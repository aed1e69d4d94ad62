/*
 * Turns engine Messages into the player's text. It looks up the source text in the program
 * translator, falls back to English (singular when the count is 1), then fills in the
 * placeholders: %n is the count, %Ln the count with grouping, %1 to %9 the arguments. Points,
 * tenths and %Ln pass through Localised, which swaps English marks for the locale's.
 */
#include "app/Words.h"

#include <QTranslator>

#include "app/Language.h"

namespace {

// An English number ("12,350", "96.4") with the locale's own marks ("12.350", "96,4").
QString Localised(const std::string& english) {
  const QLocale locale = Language::NumberLocale();
  QString text;
  for (char c : english) {
    // Works character by character, so "12,350" becomes "12.350" in a locale that groups with
    // dots.
    if (c == ',')
      text += locale.groupSeparator();
    else if (c == '.')
      text += locale.decimalPoint();
    else if (c == '-')
      text += locale.negativeSign();
    else
      text += QLatin1Char(c);
  }
  return text;
}

QString ArgWords(const MessageArg& arg) {
  switch (arg.kind) {
    case MessageArg::Kind::Text:
      return QString::fromStdString(arg.text);
    case MessageArg::Kind::Number:
      // Plain numbers get no grouping or locale marks, unlike Points.
      return QString::number(static_cast<qlonglong>(arg.value));
    case MessageArg::Kind::Points:
      return Localised(WithThousands(static_cast<std::int64_t>(arg.value)));
    case MessageArg::Kind::Tenths:
      return Localised(OneDecimal(arg.value));
    case MessageArg::Kind::Nested: {
      QString text;
      // Each nested message is rendered in full through Words, and they are joined with nothing
      // between.
      for (const auto& m : arg.nested) text += Words(*m);
      return text;
    }
  }
  return {};
}

}  // namespace

QString LocalPoints(std::int64_t points) { return Localised(WithThousands(points)); }

QString LocalTenths(double value) { return Localised(OneDecimal(value)); }

QString Counted(const char* context, const char* source, const char* one, int n) {
  QString text;
  if (const QTranslator* translator = Language::ProgramTranslator())
    text = translator->translate(context, source, nullptr, n);
  // An empty translation, or no translator at all, falls back to English; `one` is used only when
  // n is 1 and it is given.
  if (text.isEmpty()) text = QString::fromUtf8(n == 1 && one ? one : source);
  return text.replace(QStringLiteral("%n"), QString::number(n));
}

QString Words(const Message& message) {
  const char* source = MessageSource(message.id);
  QString text;
  if (const QTranslator* translator = Language::ProgramTranslator())
    text = translator->translate("Messages", source, nullptr, message.count);
  if (text.isEmpty()) {
    const char* one = MessageSourceOne(message.id);
    text = QString::fromUtf8(message.count == 1 && one ? one : source);
  }
  // Every place in one pass, so that a text put in is never read for places itself.
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (c != QLatin1Char('%')) {
      out += c;
    } else if (next == QLatin1Char('n') && message.count >= 0) {
      out += QString::number(message.count);
      ++i;
    } else if (next == QLatin1Char('L') && i + 2 < text.size() && text[i + 2] == QLatin1Char('n') &&
               message.count >= 0) {
      out += Localised(WithThousands(message.count));
      i += 2;
    } else if (next >= QLatin1Char('1') && next <= QLatin1Char('9') &&
               next.unicode() - '1' < static_cast<int>(message.args.size())) {
      out += ArgWords(message.args[static_cast<std::size_t>(next.unicode() - '1')]);
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}
