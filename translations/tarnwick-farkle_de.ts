<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help pages could not be found. Tarnwick Farkle looks for them in:%1&lt;br&gt;&lt;br&gt;Installing the game again puts them back.</source>
        <translation>Die Hilfeseiten wurden nicht gefunden. Tarnwick Farkle sucht sie in:%1&lt;br&gt;&lt;br&gt;Wenn du das Spiel neu installierst, sind sie wieder da.</translation>
    </message>
    <message>
        <source>The help folder &lt;code&gt;%1&lt;/code&gt; holds no help pages. Installing the game again puts them back.</source>
        <translation>Der Hilfeordner &lt;code&gt;%1&lt;/code&gt; enthält keine Hilfeseiten. Wenn du das Spiel neu installierst, sind sie wieder da.</translation>
    </message>
    <message>
        <source>The help page &lt;code&gt;%1&lt;/code&gt; could not be read.</source>
        <translation>Die Hilfeseite &lt;code&gt;%1&lt;/code&gt; konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help</source>
        <translation>Hilfe zu Tarnwick Farkle</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help folder &lt;code&gt;%2&lt;/code&gt;. Installing the game again puts it back.</source>
        <translation>Das Hilfethema %1 fehlt im Hilfeordner &lt;code&gt;%2&lt;/code&gt;. Wenn du das Spiel neu installierst, ist es wieder da.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help - %1</source>
        <translation>Hilfe zu Tarnwick Farkle - %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>Dein Speicherkontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <source>The settings file would be larger than this system allows.</source>
        <translation>Die Einstellungsdatei würde größer, als dieses System erlaubt.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>Du darfst die Einstellungsdatei oder ihren Ordner nicht ändern.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder of the settings file is missing.</source>
        <translation>Der Ordner der Einstellungsdatei fehlt.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>Der Datenträger hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The settings file could not be written (%1).</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>You are not allowed to read the settings file.</source>
        <translation>Du darfst die Einstellungsdatei nicht lesen.</translation>
    </message>
    <message>
        <source>The settings file is not a plain file.</source>
        <translation>Die Einstellungsdatei ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>Die Einstellungsdatei ist zu groß.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1).</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The game tried to store a setting under a name it cannot have.</source>
        <translation>Das Spiel wollte eine Einstellung unter einem Namen speichern, den es dort nicht geben kann.</translation>
    </message>
    <message>
        <source>The text to be saved holds a line break, which the settings file cannot hold.</source>
        <translation>Der zu speichernde Text enthält einen Zeilenumbruch, den die Einstellungsdatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>No settings file was named.</source>
        <translation>Es wurde keine Einstellungsdatei angegeben.</translation>
    </message>
    <message>
        <source> The game leaves it as it is, so as not to lose what it holds.</source>
        <translation> Das Spiel lässt sie unverändert, damit nichts von ihrem Inhalt verloren geht.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Press &quot;F2&quot; to start a game.</source>
        <translation>Drücke „F2“ für ein neues Spiel.</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Würfeln.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Würfeln. (Zurück)</translation>
    </message>
    <message>
        <source>Rolling...</source>
        <translation>Es wird gewürfelt...</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Würfel wählen.</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Würfel wählen. (Zurück)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Würfel weitergeben. (Zurück)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Würfel wählen oder weitergeben.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Wählen oder weitergeben. (Zurück)</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Alle Würfel zählen - du musst würfeln.</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Würfeln oder weitergeben.</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Würfeln oder weitergeben. (Zurück)</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Würfel wählen oder würfeln.</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Würfel wählen oder würfeln. (Zurück)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Würfeln, wählen oder weitergeben.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translatorcomment>Ohne Punkt vor „(Zurück)“, damit die Zeile in die Statuszeile passt (241 Pixel).</translatorcomment>
        <translation>Würfeln, wählen, weitergeben (Zurück)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE !!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <extracomment>The Farkle&apos;s marquee: the text after &quot; - &quot; is written out a letter at a time.</extracomment>
        <translation>FARKLE - Würfel gehen weiter</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE - Würfel gehen weiter.</translation>
    </message>
    <message>
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %2 points.</source>
        <translation>%1 ist im Ziel.  Alle anderen haben noch einen Versuch, um %2 Punkte zu überbieten.</translation>
    </message>
    <message>
        <source>NumDiceUp = %1<byte value="xd"/>
This Shouldn&apos;t Happen.</source>
        <translation>NumDiceUp = %1<byte value="xd"/>
Das sollte nicht passieren.</translation>
    </message>
    <message>
        <source>Msg 519 -- Please contact Tarnwick Software Tech Support.</source>
        <translation>Meldung 519 -- Bitte wende dich an den technischen Support von Tarnwick Software.</translation>
    </message>
    <message>
        <source>How Many Games (10 or 20) ???</source>
        <translation>Wie viele Spiele (10 oder 20) ???</translation>
    </message>
    <message>
        <source>Normal&apos;s Position (0-4) ???</source>
        <translation>Platz von Normal (0-4) ???</translation>
    </message>
    <message>
        <source>Play to 5000 or 10000 ???</source>
        <translation>Bis 5000 oder 10000 spielen ???</translation>
    </message>
    <message>
        <source>Test Run Complete.<byte value="xd"/>
<byte value="xd"/>
Player		# Wins<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Exiting...</source>
        <extracomment>%1: a line per player, its name, two tabs and its wins.</extracomment>
        <translation>Testlauf beendet.<byte value="xd"/>
<byte value="xd"/>
Spieler		# Siege<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Wird beendet...</translation>
    </message>
    <message numerus="yes">
        <source>Set aside %1 and roll %n dice</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;.</extracomment>
        <translation>
            <numerusform>%1 beiseite, %n Würfel werfen</numerusform>
            <numerusform>%1 beiseite, %n Würfel werfen</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside %1 and bank %2</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;; %2: points.</extracomment>
        <translation>%1 beiseite, %2 sichern</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>%1 sichern</translation>
    </message>
    <message numerus="yes">
        <source>Roll %n dice</source>
        <translation>
            <numerusform>%n Würfel werfen</numerusform>
            <numerusform>%n Würfel werfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You need %1 more to win: roll %n dice</source>
        <translation>
            <numerusform>Noch %1 zum Sieg: %n Würfel werfen</numerusform>
            <numerusform>Noch %1 zum Sieg: %n Würfel werfen</numerusform>
        </translation>
    </message>
    <message>
        <source>every die</source>
        <translatorcomment>Großgeschrieben: steht im Deutschen am Anfang des Tipps.</translatorcomment>
        <translation>Alle Würfel</translation>
    </message>
    <message>
        <source>the %1</source>
        <translatorcomment>Großgeschrieben: steht im Deutschen am Anfang des Tipps („Die 1 beiseite, 5 Würfel werfen“).</translatorcomment>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>the straight</source>
        <translation>Die Straße</translation>
    </message>
    <message>
        <source>the three pairs</source>
        <translation>Die drei Paare</translation>
    </message>
    <message>
        <source>the three %1s</source>
        <translation>Die drei %1er</translation>
    </message>
    <message>
        <source>the four %1s</source>
        <translation>Die vier %1er</translation>
    </message>
    <message>
        <source>the five %1s</source>
        <translation>Die fünf %1er</translation>
    </message>
    <message>
        <source>the six %1s</source>
        <translation>Die sechs %1er</translation>
    </message>
    <message>
        <source>Turn %1: you %2; %3 was worth %4</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4: how much more it was worth.</extracomment>
        <translation>Zug %1: Du hast %2; %3 wäre %4 wert gewesen</translation>
    </message>
    <message>
        <source>Turn %1, the last round: you %2; %3 had a %4 chance to win, not %5</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4, %5: chances to win.</extracomment>
        <translation>Zug %1, letzte Runde: Du hast %2; %3 hätte eine Siegchance von %4 gehabt statt %5</translation>
    </message>
    <message numerus="yes">
        <source>banked %1 with %n dice left</source>
        <translation>
            <numerusform>%1 gesichert, als noch %n Würfel übrig war</numerusform>
            <numerusform>%1 gesichert, als noch %n Würfel übrig waren</numerusform>
        </translation>
    </message>
    <message>
        <source>kept %1 and banked %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot; or &quot;three 2s&quot;.</extracomment>
        <translation>%1 behalten und %2 gesichert</translation>
    </message>
    <message numerus="yes">
        <source>rolled %n dice with %1 in the turn</source>
        <translation>
            <numerusform>mit %1 im Zug %n Würfel geworfen</numerusform>
            <numerusform>mit %1 im Zug %n Würfel geworfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kept %1 and rolled %n dice</source>
        <translation>
            <numerusform>%1 behalten und %n Würfel geworfen</numerusform>
            <numerusform>%1 behalten und %n Würfel geworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>banking</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>banking %1</source>
        <translation>%1 sichern</translation>
    </message>
    <message numerus="yes">
        <source>rolling %n dice</source>
        <translation>
            <numerusform>%n Würfel werfen</numerusform>
            <numerusform>%n Würfel werfen</numerusform>
        </translation>
    </message>
    <message>
        <source>keeping %1 and %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot;; %2: &quot;banking 350&quot; or &quot;rolling 4 dice&quot;.</extracomment>
        <translation>%1 behalten und %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln points more</source>
        <translation>
            <numerusform>%Ln Punkt mehr</numerusform>
            <numerusform>%Ln Punkte mehr</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a point more</source>
        <translation>weniger als einen Punkt mehr</translation>
    </message>
    <message>
        <source>%1: %2% of the best play, %3.</source>
        <extracomment>%1: &quot;31 of 34 choices were the best&quot;; %2: a percentage; %3: the points given away.</extracomment>
        <translation>%1: %2&#xa0;% des besten Spiels, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n choices were the best</source>
        <translation>
            <numerusform>%1 von %n Entscheidung optimal</numerusform>
            <numerusform>%1 von %n Entscheidungen optimal</numerusform>
        </translation>
    </message>
    <message>
        <source>No choice to weigh outside the last round.</source>
        <translation>Außerhalb der letzten Runde gab es nichts zu entscheiden.</translation>
    </message>
    <message>
        <source>In the last round, %1: a %2 chance to win given up.</source>
        <extracomment>%1: &quot;1 of 2 choices was the best&quot;; %2: a percentage.</extracomment>
        <translation>Letzte Runde: %1, %2 Siegchance verschenkt.</translation>
    </message>
    <message>
        <source>no points given away</source>
        <translation>keine Punkte verschenkt</translation>
    </message>
    <message>
        <source>less than a point given away</source>
        <translation>weniger als einen Punkt verschenkt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln points given away</source>
        <translation>
            <numerusform>%Ln Punkt verschenkt</numerusform>
            <numerusform>%Ln Punkte verschenkt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>those dice</source>
        <translation>diese Würfel</translation>
    </message>
    <message>
        <source>a %1</source>
        <extracomment>%1: a face of a die, 1 to 6.</extracomment>
        <translation>eine %1</translation>
    </message>
    <message>
        <source>two %1s</source>
        <translation>zwei %1er</translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation>drei %1er</translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation>vier %1er</translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation>fünf %1er</translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation>sechs %1er</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of dice.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of dice: the first, and the rest.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your games could not be recorded: %1.</source>
        <extracomment>%1: why, as &quot;the disk is full&quot;.</extracomment>
        <translation>Deine Spiele konnten nicht aufgezeichnet werden: %1.</translation>
    </message>
    <message>
        <source>The record of your games, %1, could not be read: %2. It was moved aside to %3, and a new record of your games was started.</source>
        <extracomment>%1: the record&apos;s file; %2: why, as &quot;it is damaged&quot;; %3: where it went.</extracomment>
        <translation>Die Aufzeichnung deiner Spiele, %1, konnte nicht gelesen werden: %2. Sie wurde nach %3 verschoben, und eine neue Aufzeichnung deiner Spiele wurde begonnen.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>your share of the disk is used up</source>
        <translation>dein Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>you are not allowed to write in %1</source>
        <translation>du darfst nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>the disk holding %1 is read-only</source>
        <translation>der Datenträger mit %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>die Datei würde größer, als dieses System erlaubt</translation>
    </message>
    <message>
        <source>a file stands where the folder %1 should be</source>
        <translation>wo der Ordner %1 sein sollte, liegt eine Datei</translation>
    </message>
    <message>
        <source>the path %1 cannot be used</source>
        <translation>der Pfad %1 ist nicht verwendbar</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the system reported error %1 for %2</source>
        <translation>das System hat für %2 den Fehler %1 gemeldet</translation>
    </message>
    <message>
        <source>another program kept %1 busy</source>
        <translation>ein anderes Programm hat %1 blockiert</translation>
    </message>
    <message>
        <source>you are not allowed to change %1</source>
        <translation>du darfst %1 nicht ändern</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>der Arbeitsspeicher des Computers war erschöpft</translation>
    </message>
    <message>
        <source>the game reported a turn the record cannot hold</source>
        <translation>das Spiel hat einen Zug gemeldet, den die Aufzeichnung nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>die Datenbank hat „%1“ gemeldet</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in</source>
        <translation>es gibt keinen persönlichen Ordner, in dem sie liegen könnten</translation>
    </message>
    <message>
        <source>only its log files were there</source>
        <translation>nur ihre Protokolldateien waren da</translation>
    </message>
    <message>
        <source>it is a database of another program</source>
        <translation>sie ist eine Datenbank eines anderen Programms</translation>
    </message>
    <message>
        <source>its tables are missing</source>
        <translation>ihre Tabellen fehlen</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>sie ist keine Datenbank</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle, and is left as it is</source>
        <translation>%1 wurde von einer neueren Version von Tarnwick Farkle geschrieben und bleibt unverändert</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and could not be moved aside: %3</source>
        <extracomment>%1: the record&apos;s file; %2: why it cannot be read; %3: why it could not be moved.</extracomment>
        <translation>%1 kann nicht gelesen werden (%2) und konnte nicht beiseitegeschoben werden: %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file, and is left as it is</source>
        <translation>%1 ist ein Ordner, keine Datei, und bleibt unverändert</translation>
    </message>
    <message>
        <source>%1 is not a plain file, and is left as it is</source>
        <translation>%1 ist keine gewöhnliche Datei und bleibt unverändert</translation>
    </message>
    <message>
        <source>%1 kept changing while it was opened</source>
        <translation>%1 hat sich beim Öffnen ständig verändert</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is no record of games</source>
        <translation>%1 ist keine Aufzeichnung von Spielen</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle</source>
        <translation>%1 wurde von einer neueren Version von Tarnwick Farkle geschrieben</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Deine Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>

</source>
        <translation>

</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1

%2

The game starts with its standard settings and will not save any settings until it is started again, so the file stays as it is.</source>
        <translation>Deine Einstellungen konnten nicht aus %1 gelesen werden.

%2

Das Spiel beginnt mit seinen Standardeinstellungen und speichert keine Einstellungen, bis es neu gestartet wird; die Datei bleibt also, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>one</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Held tray, die %1: empty</source>
        <translation>Ablageschale, Würfel %1: leer</translation>
    </message>
    <message>
        <source>Roll tray, die %1: empty</source>
        <translation>Wurfschale, Würfel %1: leer</translation>
    </message>
    <message>
        <source>Held tray, die %1: %2</source>
        <translation>Ablageschale, Würfel %1: %2</translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2, scores</source>
        <translation>Wurfschale, Würfel %1: %2, zählt</translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2</source>
        <translation>Wurfschale, Würfel %1: %2</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>eine Straße</translation>
    </message>
    <message>
        <source>three pairs</source>
        <translation>drei Paare</translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation>drei %1er</translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation>vier %1er</translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation>fünf %1er</translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation>sechs %1er</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Two or more single dice of a face: &quot;1s&quot;, &quot;5s&quot;.</extracomment>
        <translation>%1er</translation>
    </message>
    <message>
        <source>Rolled %1; nothing scores</source>
        <translation>Gewürfelt: %1; nichts zählt</translation>
    </message>
    <message>
        <source>Rolled %1; %2 scores</source>
        <translation>Gewürfelt: %1; %2 zählt</translation>
    </message>
    <message>
        <source>Rolled %1; %2 score</source>
        <translation>Gewürfelt: %1; %2 zählen</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; nothing scores</source>
        <translation>%1 würfelt weiter: %2; nichts zählt</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 scores</source>
        <translation>%1 würfelt weiter: %2; %3 zählt</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 score</source>
        <translation>%1 würfelt weiter: %2; %3 zählen</translation>
    </message>
    <message>
        <source>%1 rolled %2; nothing scores</source>
        <translation>%1 hat %2 gewürfelt; nichts zählt</translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 scores</source>
        <translation>%1 hat %2 gewürfelt; %3 zählt</translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 score</source>
        <translation>%1 hat %2 gewürfelt; %3 zählen</translation>
    </message>
    <message>
        <source>Nothing set aside</source>
        <translation>Nichts beiseitegelegt</translation>
    </message>
    <message>
        <source>Set aside: %1</source>
        <translation>Beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>Score this Turn: %1</source>
        <translation>Punkte im Zug: %1</translation>
    </message>
    <message>
        <source>Current Player: none</source>
        <translation>Am Zug: niemand</translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name, computer player</source>
        <translation>Am Zug: Platz %1, ohne Namen, Computerspieler</translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name</source>
        <translation>Am Zug: Platz %1, ohne Namen</translation>
    </message>
    <message>
        <source>Current Player: %1, computer player</source>
        <translation>Am Zug: %1, Computerspieler</translation>
    </message>
    <message>
        <source>Current Player: %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>Seat %1, no name</source>
        <translation>Platz %1, ohne Namen</translation>
    </message>
    <message>
        <source>%1, %2 points, computer player, current player</source>
        <translation>%1, %2 Punkte, Computerspieler, am Zug</translation>
    </message>
    <message>
        <source>%1, %2 points, computer player</source>
        <translation>%1, %2 Punkte, Computerspieler</translation>
    </message>
    <message>
        <source>%1, %2 points, current player</source>
        <translation>%1, %2 Punkte, am Zug</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
    <message>
        <source>Farkle Champion: no name</source>
        <translation>Farkle-Champion: ohne Namen</translation>
    </message>
    <message>
        <source>Farkle Champion: %1</source>
        <translation>Farkle-Champion: %1</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, Link</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Set aside %1. %2</source>
        <translation>Beiseitegelegt: %1. %2</translation>
    </message>
    <message>
        <source>%1 set aside %2. %3</source>
        <translation>%1 legt %2 beiseite. %3</translation>
    </message>
    <message>
        <source>Taken back %1. %2</source>
        <translation>Zurückgenommen: %1. %2</translation>
    </message>
    <message>
        <source>%1 banks %2 points: %3 in all</source>
        <translation>%1 sichert %2 Punkte: %3 insgesamt</translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, and farkled: no points</source>
        <translation>
            <numerusform>%1 hat %n Wurf gemacht, Farkle: keine Punkte</numerusform>
            <numerusform>%1 hat %n Würfe gemacht, Farkle: keine Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2, and farkled: no points</source>
        <translation>
            <numerusform>%1 hat %n Wurf gemacht, %2 beiseitegelegt, Farkle: keine Punkte</numerusform>
            <numerusform>%1 hat %n Würfe gemacht, %2 beiseitegelegt, Farkle: keine Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times and banked %2 points: %3 in all</source>
        <translation>
            <numerusform>%1 hat %n Wurf gemacht und %2 Punkte gesichert: %3 insgesamt</numerusform>
            <numerusform>%1 hat %n Würfe gemacht und %2 Punkte gesichert: %3 insgesamt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2 and banked %3 points: %4 in all</source>
        <translation>
            <numerusform>%1 hat %n Wurf gemacht, %2 beiseitegelegt und %3 Punkte gesichert: %4 insgesamt</numerusform>
            <numerusform>%1 hat %n Würfe gemacht, %2 beiseitegelegt und %3 Punkte gesichert: %4 insgesamt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has gone out with %2 points. Last Roll: everybody else gets one more turn</source>
        <translation>%1 ist mit %2 Punkten im Ziel. Letzter Versuch: Alle anderen haben noch einen Zug</translation>
    </message>
    <message>
        <source>%1. Final scores: %2</source>
        <extracomment>%1: &quot;Farkle Champion: &lt;name&gt;&quot;; %2: the scores, &quot;&lt;name&gt;, &lt;points&gt; points&quot;, split by &quot;; &quot;.</extracomment>
        <translation>%1. Endstand: %2</translation>
    </message>
    <message>
        <source>No roll: no game. Press F2 to start a game</source>
        <translation>Kein Wurf: kein Spiel. Drücke F2 für ein neues Spiel</translation>
    </message>
    <message>
        <source>No roll: it is %1&apos;s turn</source>
        <translation>Kein Wurf: %1 ist am Zug</translation>
    </message>
    <message>
        <source>No roll: every die left scores, set them all aside first</source>
        <translation>Kein Wurf: Jeder übrige Würfel zählt, lege erst alle beiseite</translation>
    </message>
    <message>
        <source>No roll: every die scores, set them all aside first</source>
        <translation>Kein Wurf: Jeder Würfel zählt, lege erst alle beiseite</translation>
    </message>
    <message>
        <source>No roll: set aside at least one scoring die first</source>
        <translation>Kein Wurf: Lege erst mindestens einen zählenden Würfel beiseite</translation>
    </message>
    <message>
        <source>No pass: no game. Press F2 to start a game</source>
        <translation>Kein Weitergeben: kein Spiel. Drücke F2 für ein neues Spiel</translation>
    </message>
    <message>
        <source>No pass: it is %1&apos;s turn</source>
        <translation>Kein Weitergeben: %1 ist am Zug</translation>
    </message>
    <message>
        <source>No pass: nothing to bank yet, roll the dice</source>
        <translation>Kein Weitergeben: Noch nichts zu sichern, würfle</translation>
    </message>
    <message>
        <source>No pass: all six dice are set aside, you must roll them again</source>
        <translation>Kein Weitergeben: Alle sechs Würfel sind beiseitegelegt, du musst sie neu würfeln</translation>
    </message>
    <message>
        <source>No pass: you need 500 points in this turn to bank your first points, and this turn has %1</source>
        <translation>Kein Weitergeben: Für deine ersten gesicherten Punkte brauchst du 500 Punkte in diesem Zug, und dieser Zug hat %1</translation>
    </message>
    <message>
        <source>No pass: every die left scores, set them all aside first</source>
        <translation>Kein Weitergeben: Jeder übrige Würfel zählt, lege erst alle beiseite</translation>
    </message>
    <message>
        <source>No pass: every die scores, set them all aside first</source>
        <translation>Kein Weitergeben: Jeder Würfel zählt, lege erst alle beiseite</translation>
    </message>
    <message>
        <source>No pass: set aside at least one scoring die first</source>
        <translation>Kein Weitergeben: Lege erst mindestens einen zählenden Würfel beiseite</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Error %1:  Please contact Tarnwick Software.</source>
        <translation>Fehler %1:  Bitte wende dich an Tarnwick Software.</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Vorsichtig</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Waghalsig</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>A weary die limped into the doctor&apos;s surgery, worn down at every corner.</source>
        <translation>Ein müder Würfel humpelte in die Arztpraxis, an allen Ecken abgestoßen.</translation>
    </message>
    <message>
        <source>&quot;Doctor,&quot; it groaned, &quot;every night I&apos;m shaken up, thrown across a table and left lying there, and the next night it all starts again. I can&apos;t go on like this.&quot;</source>
        <translation>„Herr Doktor“, stöhnte er, „jeden Abend werde ich durchgeschüttelt, über einen Tisch geworfen und liegen gelassen, und am nächsten Abend geht alles von vorn los. So kann es nicht weitergehen.“</translation>
    </message>
    <message>
        <source>The doctor looked it over, counted its spots twice and put down the stethoscope. &quot;Nothing is broken. What you need is a new way of looking at things.&quot;</source>
        <translation>Der Arzt untersuchte ihn, zählte zweimal seine Augen und legte das Stethoskop weg. „Gebrochen ist nichts. Sie müssen die Dinge nur einmal anders betrachten.“</translation>
    </message>
    <message>
        <source>&quot;Try taking it one face at a time.&quot;</source>
        <translation>„Versuchen Sie es doch mal von einer anderen Seite.“</translation>
    </message>
    <message>
        <source>MIT License: free to share.</source>
        <translation>MIT-Lizenz: frei weiterzugeben.</translation>
    </message>
    <message>
        <source>No warranty of any kind.</source>
        <translation>Keinerlei Gewährleistung.</translation>
    </message>
    <message>
        <source> About Tarnwick Farkle</source>
        <translation> Über Tarnwick Farkle</translation>
    </message>
    <message>
        <source>Blue die showing five</source>
        <translation>Blauer Würfel mit einer Fünf</translation>
    </message>
    <message>
        <source>Plays a sound</source>
        <translation>Spielt einen Klang ab</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Öffnet die Website des Herstellers</translation>
    </message>
    <message>
        <source>Writes a mail to the maker&apos;s support address</source>
        <translation>Schreibt eine E-Mail an den Support des Herstellers</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Lizenz anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation>&amp;Systeminfo</translation>
    </message>
    <message>
        <source>Opens the licence in the help window</source>
        <translation>Öffnet die Lizenz im Hilfefenster</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminfo</translation>
    </message>
    <message>
        <source>Starts a program that describes this computer</source>
        <translation>Startet ein Programm, das diesen Computer beschreibt</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Tarnwick Software Presents...</source>
        <translation>Tarnwick Software präsentiert...</translation>
    </message>
</context>
<context>
    <name>frmCongrats</name>
    <message>
        <source> Congratulations !!!</source>
        <translation> Herzlichen Glückwunsch !!!</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Pokal</translation>
    </message>
    <message>
        <source>Farkle Champion</source>
        <translation>Farkle-Champion</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Wird graviert...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Play Again ???</source>
        <translation>Noch einmal spielen ???</translation>
    </message>
    <message>
        <source>So ???</source>
        <translation>Na ???</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Roll tray</source>
        <translation>Wurfschale</translation>
    </message>
    <message>
        <source>Held tray</source>
        <translation>Ablageschale</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Trennstrich</translation>
    </message>
    <message>
        <source>The dice left of it were set aside before the last roll</source>
        <translation>Die Würfel links davon wurden vor dem letzten Wurf beiseitegelegt</translation>
    </message>
    <message>
        <source>Scoring mark over die %1</source>
        <translation>Markierung: Würfel %1 zählt</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Throws the dice in the roll tray (key R)</source>
        <translation>Wirft die Würfel in der Wurfschale (Taste R)</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Weitergeben</translation>
    </message>
    <message>
        <source>Banks the points of this turn and hands on the dice (key P)</source>
        <translation>Sichert die Punkte dieses Zugs und gibt die Würfel weiter (Taste P)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Dice colour, sound, computer speed, sorting and marking</source>
        <translation>Würfelfarbe, Sound, Computertempo, Sortieren und Markieren</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Kulisse</translation>
    </message>
    <message>
        <source>The picture behind the table</source>
        <translation>Das Bild hinter dem Tisch</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leaves the game</source>
        <translation>Verlässt das Spiel</translation>
    </message>
    <message>
        <source>(Last Roll)</source>
        <translation>(Letzter Versuch)</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Score this Turn:</source>
        <translation>Punkte im Zug:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game   (F2)</source>
        <translation>&amp;Neues Spiel   (F2)</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;Scenery...</source>
        <translation>&amp;Kulisse...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick Farkle...</source>
        <translation>Ü&amp;ber Tarnwick Farkle...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Willst du das laufende Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Beenden?</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source> Start New Game</source>
        <translation> Neues Spiel starten</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Anzahl der Spieler:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Play to 5000</source>
        <translation>Bis 5.000</translation>
    </message>
    <message>
        <source>Play to 10000</source>
        <translation>Bis 10.000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts the game</source>
        <translation>Startet das Spiel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Computer?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Computerstil</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer player</source>
        <translation>Spieler %1 ist ein Computerspieler</translation>
    </message>
    <message>
        <source>Computer style of player %1</source>
        <translation>Computerstil von Spieler %1</translation>
    </message>
    <message>
        <source>Enter Test Mode ?</source>
        <translation>Testmodus starten ?</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Testmodus</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Game Options</source>
        <translation> Spieloptionen</translation>
    </message>
    <message>
        <source>Dice Color:</source>
        <translation>Würfelfarbe:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Digi-1</source>
        <translation>Digi-1</translation>
    </message>
    <message>
        <source>Digi-2</source>
        <translation>Digi-2</translation>
    </message>
    <message>
        <source>Dice Color</source>
        <translation>Würfelfarbe</translation>
    </message>
    <message>
        <source>Preview, die %1: %2</source>
        <translation>Vorschau, Würfel %1: %2</translation>
    </message>
    <message>
        <source>Preview of the dice</source>
        <translation>Vorschau der Würfel</translation>
    </message>
    <message>
        <source>Computer Speed:</source>
        <translation>Computertempo:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Irrsinnig</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Sonstiges:</translation>
    </message>
    <message>
        <source>Sort Dice Ascending</source>
        <translation>Würfel aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Mark &quot;Scoring&quot; Dice</source>
        <translation>„Zählende“ Würfel markieren</translation>
    </message>
    <message>
        <source>(&quot;Backspace&quot; = Restore Original Settings)</source>
        <translation>(„Rücktaste“ = Grundeinstellungen)</translation>
    </message>
    <message>
        <source>Sound Effects:</source>
        <translation>Soundeffekte:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Make Default</source>
        <translation> Als Standard</translation>
    </message>
    <message>
        <source>Uses these choices from now on, until the game ends</source>
        <translation>Verwendet diese Auswahl ab jetzt, bis das Spiel endet</translation>
    </message>
    <message>
        <source>Forgets these choices</source>
        <translation>Verwirft diese Auswahl</translation>
    </message>
    <message>
        <source>Keeps these choices for the next start</source>
        <translation>Behält diese Auswahl für den nächsten Start</translation>
    </message>
    <message>
        <source>The %1 dice</source>
        <translation>Würfelsatz %1</translation>
    </message>
    <message>
        <source>Original Settings Restored.</source>
        <translation>Grundeinstellungen wiederhergestellt.</translation>
    </message>
    <message>
        <source>Current Settings Saved.</source>
        <translation>Aktuelle Einstellungen gespeichert.</translation>
    </message>
</context>
<context>
    <name>frmScenery</name>
    <message>
        <source>Scenery</source>
        <translation>Kulisse</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxie</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>(No Scenery)</source>
        <translation>(Keine Kulisse)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>Puts the chosen picture behind the table</source>
        <translation>Legt das gewählte Bild hinter den Tisch</translation>
    </message>
    <message>
        <source>Keeps the table as it is</source>
        <translation>Lässt den Tisch, wie er ist</translation>
    </message>
    <message>
        <source>Where to put pictures of your own</source>
        <translation>Wohin eigene Bilder gehören</translation>
    </message>
    <message>
        <source>(Not Found)</source>
        <translation>(Nicht gefunden)</translation>
    </message>
    <message>
        <source>(Cannot Open)</source>
        <translation>(Nicht zu öffnen)</translation>
    </message>
    <message>
        <source>(Not a Picture)</source>
        <translation>(Kein Bild)</translation>
    </message>
    <message>
        <source>(Damaged)</source>
        <translation>(Beschädigt)</translation>
    </message>
    <message>
        <source>(Too Large)</source>
        <translation>(Zu groß)</translation>
    </message>
    <message>
        <source>(Too Complex)</source>
        <translation>(Zu aufwendig)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be found.</source>
        <translation>Das Bild „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened: you are not allowed to read it.</source>
        <translation>Das Bild „%1“ konnte nicht geöffnet werden: Du darfst es nicht lesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be shown as scenery.

JPEG, PNG, BMP and GIF pictures can be shown.</source>
        <translation>„%1“ ist kein Bild, das als Kulisse gezeigt werden kann.

Gezeigt werden können JPEG-, PNG-, BMP- und GIF-Bilder.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: part of it is missing.</source>
        <translation>Das Bild „%1“ ist beschädigt: Ein Teil davon fehlt.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown as scenery%2.

Pictures of up to about 33 million pixels (%3) can be shown.</source>
        <translation>Das Bild „%1“ ist zu groß, um als Kulisse gezeigt zu werden%2.

Gezeigt werden können Bilder bis etwa 33 Millionen Pixel (%3).</translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation> (%1 Pixel)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is stored in too many passes to be shown quickly.

Saved again as an ordinary JPEG or as a PNG picture, it can be shown.</source>
        <translation>Das Bild „%1“ ist in zu vielen Durchgängen gespeichert, um schnell gezeigt zu werden.

Als gewöhnliches JPEG oder als PNG neu gespeichert, kann es gezeigt werden.</translation>
    </message>
    <message>
        <source>The name of the picture &quot;%1&quot; holds a line break, which the settings file cannot keep.

Rename the file and try again.</source>
        <translation>Der Name des Bildes „%1“ enthält einen Zeilenumbruch, den die Einstellungsdatei nicht speichern kann.

Benenne die Datei um und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>To add background scenes of your own, put pictures (JPEG, PNG, BMP or GIF) in your scenery folder:
%1
Each one is listed by its file name the next time you open this window.

You can make your own background scenes too!  To learn how, take a look at &quot;Frequently Asked Questions&quot; in Tarnwick Farkle&apos;s Help File (click on Help | Help from the main window.)</source>
        <translation>Um eigene Hintergrundbilder hinzuzufügen, lege Bilder (JPEG, PNG, BMP oder GIF) in deinen Kulissenordner:
%1
Jedes erscheint unter seinem Dateinamen in der Liste, wenn du dieses Fenster das nächste Mal öffnest.

Du kannst auch eigene Hintergrundbilder gestalten!  Wie das geht, steht unter „Häufige Fragen“ in der Hilfe von Tarnwick Farkle (im Hauptfenster Hilfe | Hilfe... anklicken).</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>No program for opening folders (%1) could be started.</source>
        <translation>Es konnte kein Programm zum Öffnen von Ordnern (%1) gestartet werden.</translation>
    </message>
    <message>
        <source>The program for opening folders (%1) stopped before it was done.</source>
        <translation>Das Programm zum Öffnen von Ordnern (%1) hat vorzeitig aufgehört.</translation>
    </message>
    <message>
        <source>The program for opening folders (%1) failed (exit status %2).</source>
        <translation>Das Programm zum Öffnen von Ordnern (%1) ist fehlgeschlagen (Exit-Status %2).</translation>
    </message>
    <message>
        <source>Your scenery folder could not be opened:
%1

%2  Open it with your file manager; you can copy its name from here.</source>
        <translation>Dein Kulissenordner konnte nicht geöffnet werden:
%1

%2  Öffne ihn mit deinem Dateimanager; den Namen kannst du von hier kopieren.</translation>
    </message>
</context>
<context>
    <name>frmScorePad</name>
    <message>
        <source> Score Pad</source>
        <translation> Punkteblock</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>(Playing to %1)</source>
        <translation>(Ziel: %1)</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Ziel: %1</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>No games recorded yet.</source>
        <translation>Noch keine Spiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Statistics</source>
        <translation>Tarnwick Farkle – Statistik</translation>
    </message>
    <message>
        <source>The record of your games cannot be read: %1.</source>
        <translation>Die Aufzeichnung deiner Spiele kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>&amp;High scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>Game &amp;story</source>
        <translation>Spiel&amp;verlauf</translation>
    </message>
    <message>
        <source>How &amp;you played</source>
        <translation>&amp;Deine Spielweise</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Writes the games and turns as CSV files into a folder</source>
        <translation>Schreibt die Spiele und Züge als CSV-Dateien in einen Ordner</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>there is no record of games to export</source>
        <translation>es gibt keine Aufzeichnung, die exportiert werden könnte</translation>
    </message>
    <message>
        <source>Export the record as CSV files</source>
        <translation>Aufzeichnung als CSV-Dateien exportieren</translation>
    </message>
    <message>
        <source>Your games are in %1: games.csv, turns.csv and players.csv.</source>
        <translation>Deine Spiele liegen in %1: games.csv, turns.csv und players.csv.</translation>
    </message>
    <message>
        <source>Your games could not be exported: %1.</source>
        <translation>Deine Spiele konnten nicht exportiert werden: %1.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Gespielt von</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Win share</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Mean final score</source>
        <translation>Endstand im Schnitt</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Mean banked a turn</source>
        <translation>Punkte je Zug</translation>
    </message>
    <message>
        <source>Farkle share</source>
        <translation>Farkle-Quote</translation>
    </message>
    <message>
        <source>Hot dice</source>
        <translation>Heiße Würfel</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>Game %1, %2: %3; %4</source>
        <translation>Spiel %1, %2: %3; %4</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>S&amp;ortieren nach:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Games, wins and scores count the finished games; the turn figures count every turn on record. Each computer style is one player, whatever its seats were called.</source>
        <translation>Spiele, Siege und Punktestände zählen die beendeten Spiele; die Zahlen zu den Zügen zählen jeden aufgezeichneten Zug. Jeder Computerstil ist ein Spieler, ganz gleich, wie seine Plätze hießen.</translation>
    </message>
    <message>
        <source>the computer</source>
        <translation>der Computer</translation>
    </message>
    <message>
        <source>a person</source>
        <translation>ein Mensch</translation>
    </message>
    <message>
        <source>No game to %1 finished yet.</source>
        <translation>Noch kein Spiel bis %1 beendet.</translation>
    </message>
    <message>
        <source>High scores to %1</source>
        <translation>Bestenliste bis %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>S&amp;piel:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Banked points</source>
        <translation>Gesicherte Punkte</translation>
    </message>
    <message>
        <source>hollow: a Farkle</source>
        <translation>hohl: ein Farkle</translation>
    </message>
    <message>
        <source>Chart of the banked scores after each round</source>
        <translation>Diagramm der gesicherten Punktestände nach jeder Runde</translation>
    </message>
    <message>
        <source>The arrow keys move along the rounds</source>
        <translation>Die Pfeiltasten wandern durch die Runden</translation>
    </message>
    <message>
        <source>Scores after each round</source>
        <translation>Punktestände nach jeder Runde</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation>Pe&amp;rson:</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Costliest &amp;moments:</source>
        <translation>&amp;Teuerste Momente:</translation>
    </message>
    <message>
        <source>Costliest moments</source>
        <translation>Teuerste Momente</translation>
    </message>
    <message>
        <source>Only the computer played in this game: the coach weighs the choices of a person.</source>
        <translation>In diesem Spiel hat nur der Computer gespielt: Der Trainer bewertet die Entscheidungen von Menschen.</translation>
    </message>
    <message>
        <source>No choice to weigh yet.</source>
        <translation>Noch keine Entscheidung zu bewerten.</translation>
    </message>
    <message>
        <source>Every choice was the best.</source>
        <translation>Jede Entscheidung war die beste.</translation>
    </message>
    <message>
        <source>%1&apos;s play over the games: the share of the best play</source>
        <translation>Spielweise von %1 über die Spiele: der Anteil am besten Spiel</translation>
    </message>
    <message>
        <source>Chart of %1&apos;s play over the games</source>
        <translation>Diagramm der Spielweise von %1 über die Spiele</translation>
    </message>
    <message>
        <source>%1&apos;s game %2, %3: %4% of the best play</source>
        <translation>Spiel %2 von %1, %3: %4&#xa0;% des besten Spiels</translation>
    </message>
    <message>
        <source>%1&apos;s game %2: no choice weighed</source>
        <translation>Spiel %2 von %1: keine Entscheidung bewertet</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>computer, %1</source>
        <translation>Computer, %1</translation>
    </message>
    <message>
        <source>person</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace them?</source>
        <translation>%1 ist bereits in %2 vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>%1 are already in %2. Replace them?</source>
        <translation>%1 sind bereits in %2 vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>won by %1</source>
        <translation>gewonnen von %1</translation>
    </message>
    <message>
        <source>%1 %2, no turn</source>
        <translation>%1 %2, kein Zug</translation>
    </message>
    <message>
        <source>%1 %2, a Farkle</source>
        <translation>%1 %2, ein Farkle</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (Farkle)</source>
        <translation>%1 (Farkle)</translation>
    </message>
</context>
</TS>
