<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help pages could not be found. Tarnwick Farkle looks for them in:%1&lt;br&gt;&lt;br&gt;Installing the game again puts them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help folder &lt;code&gt;%1&lt;/code&gt; holds no help pages. Installing the game again puts them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page &lt;code&gt;%1&lt;/code&gt; could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help folder &lt;code&gt;%2&lt;/code&gt;. Installing the game again puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file would be larger than this system allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the settings file is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be written (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to read the settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game tried to store a setting under a name it cannot have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text to be saved holds a line break, which the settings file cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No settings file was named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The game leaves it as it is, so as not to lose what it holds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Press &quot;F2&quot; to start a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <extracomment>The Farkle&apos;s marquee: the text after &quot; - &quot; is written out a letter at a time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NumDiceUp = %1<byte value="xd"/>
This Shouldn&apos;t Happen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg 519 -- Please contact Tarnwick Software Tech Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Games (10 or 20) ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal&apos;s Position (0-4) ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play to 5000 or 10000 ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Run Complete.<byte value="xd"/>
<byte value="xd"/>
Player		# Wins<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Exiting...</source>
        <extracomment>%1: a line per player, its name, two tabs and its wins.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Set aside %1 and roll %n dice</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside %1 and bank %2</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;; %2: points.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Roll %n dice</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You need %1 more to win: roll %n dice</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>every die</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the three pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the three %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the four %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the five %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the six %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1: you %2; %3 was worth %4</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4: how much more it was worth.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1, the last round: you %2; %3 had a %4 chance to win, not %5</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4, %5: chances to win.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>banked %1 with %n dice left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>kept %1 and banked %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot; or &quot;three 2s&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>rolled %n dice with %1 in the turn</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kept %1 and rolled %n dice</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>banking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banking %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>rolling %n dice</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>keeping %1 and %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot;; %2: &quot;banking 350&quot; or &quot;rolling 4 dice&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln points more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>less than a point more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2% of the best play, %3.</source>
        <extracomment>%1: &quot;31 of 34 choices were the best&quot;; %2: a percentage; %3: the points given away.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n choices were the best</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No choice to weigh outside the last round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the last round, %1: a %2 chance to win given up.</source>
        <extracomment>%1: &quot;1 of 2 choices was the best&quot;; %2: a percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no points given away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than a point given away</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln points given away</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>those dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1</source>
        <extracomment>%1: a face of a die, 1 to 6.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of dice.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of dice: the first, and the rest.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your games could not be recorded: %1.</source>
        <extracomment>%1: why, as &quot;the disk is full&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of your games, %1, could not be read: %2. It was moved aside to %3, and a new record of your games was started.</source>
        <extracomment>%1: the record&apos;s file; %2: why, as &quot;it is damaged&quot;; %3: where it went.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your share of the disk is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you are not allowed to write in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk holding %1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file stands where the folder %1 should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path %1 cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system reported error %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program kept %1 busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you are not allowed to change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game reported a turn the record cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no home folder to keep them in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only its log files were there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a database of another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its tables are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle, and is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and could not be moved aside: %3</source>
        <extracomment>%1: the record&apos;s file; %2: why it cannot be read; %3: why it could not be moved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file, and is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file, and is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept changing while it was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no record of games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Your settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be read from %1

%2

The game starts with its standard settings and will not save any settings until it is started again, so the file stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held tray, die %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll tray, die %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held tray, die %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2, scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Two or more single dice of a face: &quot;1s&quot;, &quot;5s&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolled %1; nothing scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolled %1; %2 scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolled %1; %2 score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rolls on: %2; nothing scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rolled %2; nothing scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set aside: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score this Turn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name, computer player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player: %1, computer player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1, no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 points, computer player, current player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 points, computer player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 points, current player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle Champion: no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle Champion: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set aside %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 set aside %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken back %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 banks %2 points: %3 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, and farkled: no points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2, and farkled: no points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times and banked %2 points: %3 in all</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2 and banked %3 points: %4 in all</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has gone out with %2 points. Last Roll: everybody else gets one more turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Final scores: %2</source>
        <extracomment>%1: &quot;Farkle Champion: &lt;name&gt;&quot;; %2: the scores, &quot;&lt;name&gt;, &lt;points&gt; points&quot;, split by &quot;; &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No roll: no game. Press F2 to start a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No roll: it is %1&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No roll: every die left scores, set them all aside first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No roll: every die scores, set them all aside first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No roll: set aside at least one scoring die first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass: no game. Press F2 to start a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass: it is %1&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass: nothing to bank yet, roll the dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass: all six dice are set aside, you must roll them again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass: you need 500 points in this turn to bank your first points, and this turn has %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass: every die left scores, set them all aside first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass: every die scores, set them all aside first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass: set aside at least one scoring die first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Error %1:  Please contact Tarnwick Software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>A weary die limped into the doctor&apos;s surgery, worn down at every corner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Doctor,&quot; it groaned, &quot;every night I&apos;m shaken up, thrown across a table and left lying there, and the next night it all starts again. I can&apos;t go on like this.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The doctor looked it over, counted its spots twice and put down the stethoscope. &quot;Nothing is broken. What you need is a new way of looking at things.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Try taking it one face at a time.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIT License: free to share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No warranty of any kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> About Tarnwick Farkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue die showing five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a mail to the maker&apos;s support address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the licence in the help window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a program that describes this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSINFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Software Presents...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCongrats</name>
    <message>
        <source> Congratulations !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle Champion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Again ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So ???</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Roll tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice left of it were set aside before the last roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring mark over die %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throws the dice in the roll tray (key R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banks the points of this turn and hands on the dice (key P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice colour, sound, computer speed, sorting and marking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture behind the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaves the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Last Roll)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score this Turn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game   (F2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scenery...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tarnwick Farkle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Start New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play to 5000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play to 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 is a computer player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer style of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Test Mode ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digi-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digi-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview, die %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Dice Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark &quot;Scoring&quot; Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(&quot;Backspace&quot; = Restore Original Settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Effects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Make Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses these choices from now on, until the game ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgets these choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps these choices for the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Settings Restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Settings Saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmScenery</name>
    <message>
        <source>Scenery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(None)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No Scenery)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the chosen picture behind the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the table as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where to put pictures of your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Not Found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Cannot Open)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Not a Picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Damaged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Too Large)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Too Complex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened: you are not allowed to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be shown as scenery.

JPEG, PNG, BMP and GIF pictures can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: part of it is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown as scenery%2.

Pictures of up to about 33 million pixels (%3) can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is stored in too many passes to be shown quickly.

Saved again as an ordinary JPEG or as a PNG picture, it can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the picture &quot;%1&quot; holds a line break, which the settings file cannot keep.

Rename the file and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add background scenes of your own, put pictures (JPEG, PNG, BMP or GIF) in your scenery folder:
%1
Each one is listed by its file name the next time you open this window.

You can make your own background scenes too!  To learn how, take a look at &quot;Frequently Asked Questions&quot; in Tarnwick Farkle&apos;s Help File (click on Help | Help from the main window.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program for opening folders (%1) could be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program for opening folders (%1) stopped before it was done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program for opening folders (%1) failed (exit status %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your scenery folder could not be opened:
%1

%2  Open it with your file manager; you can copy its name from here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmScorePad</name>
    <message>
        <source> Score Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Playing to %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>No games recorded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Farkle Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of your games cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &amp;story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How &amp;you played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the games and turns as CSV files into a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no record of games to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the record as CSV files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already in %2. Replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your games are in %1: games.csv, turns.csv and players.csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your games could not be exported: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean banked a turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>won by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1, %2: %3; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games, wins and scores count the finished games; the turn figures count every turn on record. Each computer style is one player, whatever its seats were called.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game to %1 finished yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High scores to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banked points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hollow: a Farkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the banked scores after each round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys move along the rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores after each round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, a Farkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Farkle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costliest &amp;moments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costliest moments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the computer played in this game: the coach weighs the choices of a person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No choice to weigh yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every choice was the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s play over the games: the share of the best play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of %1&apos;s play over the games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s game %2, %3: %4% of the best play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s game %2: no choice weighed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
