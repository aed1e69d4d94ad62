<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help pages could not be found. Tarnwick Farkle looks for them in:%1&lt;br&gt;&lt;br&gt;Installing the game again puts them back.</source>
        <translation>Non è stato possibile trovare le pagine della guida. Tarnwick Farkle le cerca in:%1&lt;br&gt;&lt;br&gt;Installando di nuovo il gioco tornano al loro posto.</translation>
    </message>
    <message>
        <source>The help folder &lt;code&gt;%1&lt;/code&gt; holds no help pages. Installing the game again puts them back.</source>
        <translation>La cartella della guida &lt;code&gt;%1&lt;/code&gt; non contiene pagine della guida. Installando di nuovo il gioco tornano al loro posto.</translation>
    </message>
    <message>
        <source>The help page &lt;code&gt;%1&lt;/code&gt; could not be read.</source>
        <translation>Non è stato possibile leggere la pagina della guida &lt;code&gt;%1&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help</source>
        <translation>Guida di Tarnwick Farkle</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help folder &lt;code&gt;%2&lt;/code&gt;. Installing the game again puts it back.</source>
        <translation>L&apos;argomento %1 della guida non è nella cartella della guida &lt;code&gt;%2&lt;/code&gt;. Installando di nuovo il gioco torna al suo posto.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help - %1</source>
        <translation>Guida di Tarnwick Farkle - %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>La tua quota del disco è esaurita.</translation>
    </message>
    <message>
        <source>The settings file would be larger than this system allows.</source>
        <translation>Il file delle impostazioni sarebbe più grande di quanto questo sistema permetta.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>Non hai il permesso di modificare il file delle impostazioni o la sua cartella.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>The folder of the settings file is missing.</source>
        <translation>Manca la cartella del file delle impostazioni.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>Il disco ha segnalato un errore.</translation>
    </message>
    <message>
        <source>The settings file could not be written (%1).</source>
        <translation>Non è stato possibile scrivere il file delle impostazioni (%1).</translation>
    </message>
    <message>
        <source>You are not allowed to read the settings file.</source>
        <translation>Non hai il permesso di leggere il file delle impostazioni.</translation>
    </message>
    <message>
        <source>The settings file is not a plain file.</source>
        <translation>Il file delle impostazioni non è un file normale.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>Il file delle impostazioni è troppo grande.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1).</source>
        <translation>Non è stato possibile leggere il file delle impostazioni (%1).</translation>
    </message>
    <message>
        <source>The game tried to store a setting under a name it cannot have.</source>
        <translation>Il gioco ha provato a salvare un&apos;impostazione con un nome che non può avere.</translation>
    </message>
    <message>
        <source>The text to be saved holds a line break, which the settings file cannot hold.</source>
        <translation>Il testo da salvare contiene un a capo, che il file delle impostazioni non può contenere.</translation>
    </message>
    <message>
        <source>No settings file was named.</source>
        <translation>Non è stato indicato nessun file delle impostazioni.</translation>
    </message>
    <message>
        <source> The game leaves it as it is, so as not to lose what it holds.</source>
        <translation> Il gioco lo lascia com&apos;è, per non perdere ciò che contiene.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Press &quot;F2&quot; to start a game.</source>
        <translation>Premi &quot;F2&quot; per iniziare una partita.</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Tira i dadi.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Tira i dadi. (Annulla)</translation>
    </message>
    <message>
        <source>Rolling...</source>
        <translation>Si tira...</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Scegli i dadi.</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Scegli i dadi. (Annulla)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Passa i dadi. (Annulla)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Scegli i dadi o passa i dadi.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Scegli i dadi o passa i dadi. (Annulla)</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Tutti i dadi fanno punti - Devi tirare.</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Tira o passa i dadi.</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Tira o passa i dadi. (Annulla)</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Scegli i dadi o tira.</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Scegli i dadi o tira. (Annulla)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Tira, scegli o passa i dadi.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Tira, scegli o passa i dadi. (Annulla)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE !!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <extracomment>The Farkle&apos;s marquee: the text after &quot; - &quot; is written out a letter at a time.</extracomment>
        <translation>FARKLE - Si passano i dadi</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE - Si passano i dadi.</translation>
    </message>
    <message>
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %2 points.</source>
        <translation>%1 ha chiuso.  Tutti gli altri hanno un ultimo tiro per provare a superare %2 punti.</translation>
    </message>
    <message>
        <source>NumDiceUp = %1<byte value="xd"/>
This Shouldn&apos;t Happen.</source>
        <translation>NumDiceUp = %1<byte value="xd"/>
Questo non dovrebbe succedere.</translation>
    </message>
    <message>
        <source>Msg 519 -- Please contact Tarnwick Software Tech Support.</source>
        <translation>Msg 519 -- Contatta l&apos;assistenza tecnica di Tarnwick Software.</translation>
    </message>
    <message>
        <source>How Many Games (10 or 20) ???</source>
        <translation>Quante partite (10 o 20) ???</translation>
    </message>
    <message>
        <source>Normal&apos;s Position (0-4) ???</source>
        <translation>Posizione di Normale (0-4) ???</translation>
    </message>
    <message>
        <source>Play to 5000 or 10000 ???</source>
        <translation>Si gioca a 5000 o a 10000 ???</translation>
    </message>
    <message>
        <source>Test Run Complete.<byte value="xd"/>
<byte value="xd"/>
Player		# Wins<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Exiting...</source>
        <extracomment>%1: a line per player, its name, two tabs and its wins.</extracomment>
        <translation>Prova completata.<byte value="xd"/>
<byte value="xd"/>
Giocatore		Vittorie<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Uscita in corso...</translation>
    </message>
    <message numerus="yes">
        <source>Set aside %1 and roll %n dice</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;.</extracomment>
        <translation>
            <numerusform>Metti da parte %1 e tira %n dado</numerusform>
            <numerusform>Metti da parte %1 e tira %n dadi</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside %1 and bank %2</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;; %2: points.</extracomment>
        <translation>Metti da parte %1 e incassa %2</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Incassa %1</translation>
    </message>
    <message numerus="yes">
        <source>Roll %n dice</source>
        <translation>
            <numerusform>Tira %n dado</numerusform>
            <numerusform>Tira %n dadi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You need %1 more to win: roll %n dice</source>
        <translation>
            <numerusform>Ti servono altri %1 per vincere: tira %n dado</numerusform>
            <numerusform>Ti servono altri %1 per vincere: tira %n dadi</numerusform>
        </translation>
    </message>
    <message>
        <source>every die</source>
        <translation>tutti i dadi</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>un %1</translation>
    </message>
    <message>
        <source>the straight</source>
        <translation>la scala</translation>
    </message>
    <message>
        <source>the three pairs</source>
        <translation>le tre coppie</translation>
    </message>
    <message>
        <source>the three %1s</source>
        <translation>i tre %1</translation>
    </message>
    <message>
        <source>the four %1s</source>
        <translation>i quattro %1</translation>
    </message>
    <message>
        <source>the five %1s</source>
        <translation>i cinque %1</translation>
    </message>
    <message>
        <source>the six %1s</source>
        <translation>i sei %1</translation>
    </message>
    <message>
        <source>Turn %1: you %2; %3 was worth %4</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4: how much more it was worth.</extracomment>
        <translation>Turno %1: %2; %3 valeva %4</translation>
    </message>
    <message>
        <source>Turn %1, the last round: you %2; %3 had a %4 chance to win, not %5</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4, %5: chances to win.</extracomment>
        <translation>Turno %1, ultimo giro: %2; %3 dava una probabilità di vincere pari a %4, non a %5</translation>
    </message>
    <message numerus="yes">
        <source>banked %1 with %n dice left</source>
        <translation>
            <numerusform>hai incassato %1 con %n dado rimasto</numerusform>
            <numerusform>hai incassato %1 con %n dadi rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>kept %1 and banked %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot; or &quot;three 2s&quot;.</extracomment>
        <translation>hai tenuto %1 e incassato %2</translation>
    </message>
    <message numerus="yes">
        <source>rolled %n dice with %1 in the turn</source>
        <translation>
            <numerusform>hai tirato %n dado con %1 nel turno</numerusform>
            <numerusform>hai tirato %n dadi con %1 nel turno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kept %1 and rolled %n dice</source>
        <translation>
            <numerusform>hai tenuto %1 e tirato %n dado</numerusform>
            <numerusform>hai tenuto %1 e tirato %n dadi</numerusform>
        </translation>
    </message>
    <message>
        <source>banking</source>
        <translation>incassare</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>tirare</translation>
    </message>
    <message>
        <source>banking %1</source>
        <translation>incassare %1</translation>
    </message>
    <message numerus="yes">
        <source>rolling %n dice</source>
        <translation>
            <numerusform>tirare %n dado</numerusform>
            <numerusform>tirare %n dadi</numerusform>
        </translation>
    </message>
    <message>
        <source>keeping %1 and %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot;; %2: &quot;banking 350&quot; or &quot;rolling 4 dice&quot;.</extracomment>
        <translation>tenere %1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln points more</source>
        <translation>
            <numerusform>%Ln punto in più</numerusform>
            <numerusform>%Ln punti in più</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a point more</source>
        <translation>meno di un punto in più</translation>
    </message>
    <message>
        <source>%1: %2% of the best play, %3.</source>
        <extracomment>%1: &quot;31 of 34 choices were the best&quot;; %2: a percentage; %3: the points given away.</extracomment>
        <translation>%1: %2% del gioco migliore, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n choices were the best</source>
        <translation>
            <numerusform>%1 su %n scelta è stata la migliore</numerusform>
            <numerusform>%1 su %n scelte sono state le migliori</numerusform>
        </translation>
    </message>
    <message>
        <source>No choice to weigh outside the last round.</source>
        <translation>Nessuna scelta da valutare fuori dall&apos;ultimo giro.</translation>
    </message>
    <message>
        <source>In the last round, %1: a %2 chance to win given up.</source>
        <extracomment>%1: &quot;1 of 2 choices was the best&quot;; %2: a percentage.</extracomment>
        <translation>Nell&apos;ultimo giro, %1: hai rinunciato a una probabilità di vincere pari a %2.</translation>
    </message>
    <message>
        <source>no points given away</source>
        <translation>nessun punto regalato</translation>
    </message>
    <message>
        <source>less than a point given away</source>
        <translation>meno di un punto regalato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln points given away</source>
        <translation>
            <numerusform>%Ln punto regalato</numerusform>
            <numerusform>%Ln punti regalati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>those dice</source>
        <translation>quei dadi</translation>
    </message>
    <message>
        <source>a %1</source>
        <extracomment>%1: a face of a die, 1 to 6.</extracomment>
        <translation>un %1</translation>
    </message>
    <message>
        <source>two %1s</source>
        <translation>due %1</translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation>tre %1</translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation>quattro %1</translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation>cinque %1</translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation>sei %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of dice.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of dice: the first, and the rest.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your games could not be recorded: %1.</source>
        <extracomment>%1: why, as &quot;the disk is full&quot;.</extracomment>
        <translation>Non è stato possibile registrare le tue partite: %1.</translation>
    </message>
    <message>
        <source>The record of your games, %1, could not be read: %2. It was moved aside to %3, and a new record of your games was started.</source>
        <extracomment>%1: the record&apos;s file; %2: why, as &quot;it is damaged&quot;; %3: where it went.</extracomment>
        <translation>Non è stato possibile leggere l&apos;archivio delle tue partite, %1: %2. È stato spostato da parte in %3, ed è stato iniziato un nuovo archivio delle tue partite.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>your share of the disk is used up</source>
        <translation>la tua quota del disco è esaurita</translation>
    </message>
    <message>
        <source>you are not allowed to write in %1</source>
        <translation>non hai il permesso di scrivere in %1</translation>
    </message>
    <message>
        <source>the disk holding %1 is read-only</source>
        <translation>il disco che contiene %1 è di sola lettura</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>il file sarebbe più grande di quanto questo sistema permetta</translation>
    </message>
    <message>
        <source>a file stands where the folder %1 should be</source>
        <translation>c&apos;è un file al posto della cartella %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be used</source>
        <translation>il percorso %1 non si può usare</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>il disco ha segnalato un errore</translation>
    </message>
    <message>
        <source>the system reported error %1 for %2</source>
        <translation>il sistema ha segnalato l&apos;errore %1 per %2</translation>
    </message>
    <message>
        <source>another program kept %1 busy</source>
        <translation>un altro programma teneva occupato %1</translation>
    </message>
    <message>
        <source>you are not allowed to change %1</source>
        <translation>non hai il permesso di modificare %1</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>non è stato possibile aprire %1</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 è danneggiato</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>il computer ha esaurito la memoria</translation>
    </message>
    <message>
        <source>the game reported a turn the record cannot hold</source>
        <translation>il gioco ha segnalato un turno che l&apos;archivio non può contenere</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>il database ha segnalato &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in</source>
        <translation>non c&apos;è una cartella home in cui conservarle</translation>
    </message>
    <message>
        <source>only its log files were there</source>
        <translation>c&apos;erano solo i suoi file di log</translation>
    </message>
    <message>
        <source>it is a database of another program</source>
        <translation>è un database di un altro programma</translation>
    </message>
    <message>
        <source>its tables are missing</source>
        <translation>mancano le sue tabelle</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>non è un database</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle, and is left as it is</source>
        <translation>%1 è stato scritto da una versione più recente di Tarnwick Farkle, e viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and could not be moved aside: %3</source>
        <extracomment>%1: the record&apos;s file; %2: why it cannot be read; %3: why it could not be moved.</extracomment>
        <translation>%1 non si può leggere (%2) e non è stato possibile spostarlo da parte: %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file, and is left as it is</source>
        <translation>%1 è una cartella, non un file, e viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>%1 is not a plain file, and is left as it is</source>
        <translation>%1 non è un file normale, e viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>%1 kept changing while it was opened</source>
        <translation>%1 ha continuato a cambiare mentre veniva aperto</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 is no record of games</source>
        <translation>%1 non è un archivio di partite</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle</source>
        <translation>%1 è stato scritto da una versione più recente di Tarnwick Farkle</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Non è stato possibile salvare le tue impostazioni.</translation>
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
        <translation>Non è stato possibile leggere le tue impostazioni da %1

%2

Il gioco parte con le impostazioni standard e non salverà nessuna impostazione finché non verrà riavviato, quindi il file resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Held tray, die %1: empty</source>
        <translation>Vassoio di riserva, dado %1: vuoto</translation>
    </message>
    <message>
        <source>Roll tray, die %1: empty</source>
        <translation>Vassoio di lancio, dado %1: vuoto</translation>
    </message>
    <message>
        <source>Held tray, die %1: %2</source>
        <translation>Vassoio di riserva, dado %1: %2</translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2, scores</source>
        <translation>Vassoio di lancio, dado %1: %2, fa punti</translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2</source>
        <translation>Vassoio di lancio, dado %1: %2</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>una scala</translation>
    </message>
    <message>
        <source>three pairs</source>
        <translation>tre coppie</translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation>tre %1</translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation>quattro %1</translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation>cinque %1</translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation>sei %1</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Two or more single dice of a face: &quot;1s&quot;, &quot;5s&quot;.</extracomment>
        <translation>%1 singoli</translation>
    </message>
    <message>
        <source>Rolled %1; nothing scores</source>
        <translation>Tiro: %1; nessun dado fa punti</translation>
    </message>
    <message>
        <source>Rolled %1; %2 scores</source>
        <translation>Tiro: %1; fa punti %2</translation>
    </message>
    <message>
        <source>Rolled %1; %2 score</source>
        <translation>Tiro: %1; fanno punti %2</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; nothing scores</source>
        <translation>%1 tira ancora: %2; nessun dado fa punti</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 scores</source>
        <translation>%1 tira ancora: %2; fa punti %3</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 score</source>
        <translation>%1 tira ancora: %2; fanno punti %3</translation>
    </message>
    <message>
        <source>%1 rolled %2; nothing scores</source>
        <translation>%1 ha tirato %2; nessun dado fa punti</translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 scores</source>
        <translation>%1 ha tirato %2; fa punti %3</translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 score</source>
        <translation>%1 ha tirato %2; fanno punti %3</translation>
    </message>
    <message>
        <source>Nothing set aside</source>
        <translation>Niente messo da parte</translation>
    </message>
    <message>
        <source>Set aside: %1</source>
        <translation>Messi da parte: %1</translation>
    </message>
    <message>
        <source>Score this Turn: %1</source>
        <translation>Punti del turno: %1</translation>
    </message>
    <message>
        <source>Current Player: none</source>
        <translation>Giocatore di turno: nessuno</translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name, computer player</source>
        <translation>Giocatore di turno: posto %1, senza nome, giocatore computer</translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name</source>
        <translation>Giocatore di turno: posto %1, senza nome</translation>
    </message>
    <message>
        <source>Current Player: %1, computer player</source>
        <translation>Giocatore di turno: %1, giocatore computer</translation>
    </message>
    <message>
        <source>Current Player: %1</source>
        <translation>Giocatore di turno: %1</translation>
    </message>
    <message>
        <source>Seat %1, no name</source>
        <translation>Posto %1, senza nome</translation>
    </message>
    <message>
        <source>%1, %2 points, computer player, current player</source>
        <translation>%1, %2 punti, giocatore computer, di turno</translation>
    </message>
    <message>
        <source>%1, %2 points, computer player</source>
        <translation>%1, %2 punti, giocatore computer</translation>
    </message>
    <message>
        <source>%1, %2 points, current player</source>
        <translation>%1, %2 punti, di turno</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punti</translation>
    </message>
    <message>
        <source>Farkle Champion: no name</source>
        <translation>Campione di Farkle: senza nome</translation>
    </message>
    <message>
        <source>Farkle Champion: %1</source>
        <translation>Campione di Farkle: %1</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, collegamento</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Posto %1</translation>
    </message>
    <message>
        <source>Set aside %1. %2</source>
        <translation>Messi da parte %1. %2</translation>
    </message>
    <message>
        <source>%1 set aside %2. %3</source>
        <translation>%1 mette da parte %2. %3</translation>
    </message>
    <message>
        <source>Taken back %1. %2</source>
        <translation>Ripresi %1. %2</translation>
    </message>
    <message>
        <source>%1 banks %2 points: %3 in all</source>
        <translation>%1 incassa %2 punti: %3 in tutto</translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, and farkled: no points</source>
        <translation>
            <numerusform>%1 ha tirato %n volta e ha fatto Farkle: nessun punto</numerusform>
            <numerusform>%1 ha tirato %n volte e ha fatto Farkle: nessun punto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2, and farkled: no points</source>
        <translation>
            <numerusform>%1 ha tirato %n volta, ha messo da parte %2 e ha fatto Farkle: nessun punto</numerusform>
            <numerusform>%1 ha tirato %n volte, ha messo da parte %2 e ha fatto Farkle: nessun punto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times and banked %2 points: %3 in all</source>
        <translation>
            <numerusform>%1 ha tirato %n volta e ha incassato %2 punti: %3 in tutto</numerusform>
            <numerusform>%1 ha tirato %n volte e ha incassato %2 punti: %3 in tutto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2 and banked %3 points: %4 in all</source>
        <translation>
            <numerusform>%1 ha tirato %n volta, ha messo da parte %2 e ha incassato %3 punti: %4 in tutto</numerusform>
            <numerusform>%1 ha tirato %n volte, ha messo da parte %2 e ha incassato %3 punti: %4 in tutto</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has gone out with %2 points. Last Roll: everybody else gets one more turn</source>
        <translation>%1 ha chiuso con %2 punti. Ultimo tiro: tutti gli altri giocano ancora un turno</translation>
    </message>
    <message>
        <source>%1. Final scores: %2</source>
        <extracomment>%1: &quot;Farkle Champion: &lt;name&gt;&quot;; %2: the scores, &quot;&lt;name&gt;, &lt;points&gt; points&quot;, split by &quot;; &quot;.</extracomment>
        <translation>%1. Punteggi finali: %2</translation>
    </message>
    <message>
        <source>No roll: no game. Press F2 to start a game</source>
        <translation>Non si tira: nessuna partita in corso. Premi F2 per iniziare una partita</translation>
    </message>
    <message>
        <source>No roll: it is %1&apos;s turn</source>
        <translation>Non si tira: è il turno di %1</translation>
    </message>
    <message>
        <source>No roll: every die left scores, set them all aside first</source>
        <translation>Non si tira: tutti i dadi rimasti fanno punti, prima mettili tutti da parte</translation>
    </message>
    <message>
        <source>No roll: every die scores, set them all aside first</source>
        <translation>Non si tira: tutti i dadi fanno punti, prima mettili tutti da parte</translation>
    </message>
    <message>
        <source>No roll: set aside at least one scoring die first</source>
        <translation>Non si tira: prima metti da parte almeno un dado che fa punti</translation>
    </message>
    <message>
        <source>No pass: no game. Press F2 to start a game</source>
        <translation>Non si passa: nessuna partita in corso. Premi F2 per iniziare una partita</translation>
    </message>
    <message>
        <source>No pass: it is %1&apos;s turn</source>
        <translation>Non si passa: è il turno di %1</translation>
    </message>
    <message>
        <source>No pass: nothing to bank yet, roll the dice</source>
        <translation>Non si passa: ancora niente da incassare, tira i dadi</translation>
    </message>
    <message>
        <source>No pass: all six dice are set aside, you must roll them again</source>
        <translation>Non si passa: tutti e sei i dadi sono messi da parte, devi tirarli di nuovo</translation>
    </message>
    <message>
        <source>No pass: you need 500 points in this turn to bank your first points, and this turn has %1</source>
        <translation>Non si passa: per incassare i tuoi primi punti ti servono 500 punti in questo turno, e questo turno ne ha %1</translation>
    </message>
    <message>
        <source>No pass: every die left scores, set them all aside first</source>
        <translation>Non si passa: tutti i dadi rimasti fanno punti, prima mettili tutti da parte</translation>
    </message>
    <message>
        <source>No pass: every die scores, set them all aside first</source>
        <translation>Non si passa: tutti i dadi fanno punti, prima mettili tutti da parte</translation>
    </message>
    <message>
        <source>No pass: set aside at least one scoring die first</source>
        <translation>Non si passa: prima metti da parte almeno un dado che fa punti</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Error %1:  Please contact Tarnwick Software.</source>
        <translation>Errore %1:  Contatta Tarnwick Software.</translation>
    </message>
</context>
<context>
    <name>Styles</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudente</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Temerario</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>A weary die limped into the doctor&apos;s surgery, worn down at every corner.</source>
        <translation>Un dado stanco entrò zoppicando nell&apos;ambulatorio del dottore, consumato su tutti gli spigoli.</translation>
    </message>
    <message>
        <source>&quot;Doctor,&quot; it groaned, &quot;every night I&apos;m shaken up, thrown across a table and left lying there, and the next night it all starts again. I can&apos;t go on like this.&quot;</source>
        <translation>&quot;Dottore,&quot; gemette, &quot;ogni sera mi scuotono, mi lanciano su un tavolo e mi lasciano lì disteso, e la sera dopo si ricomincia da capo. Non posso andare avanti così.&quot;</translation>
    </message>
    <message>
        <source>The doctor looked it over, counted its spots twice and put down the stethoscope. &quot;Nothing is broken. What you need is a new way of looking at things.&quot;</source>
        <translation>Il dottore lo visitò, gli contò due volte i puntini e posò lo stetoscopio. &quot;Non c&apos;è niente di rotto. Le serve solo un nuovo modo di vedere le cose.&quot;</translation>
    </message>
    <message>
        <source>&quot;Try taking it one face at a time.&quot;</source>
        <translation>&quot;Provi a vivere una faccia alla volta.&quot;</translation>
    </message>
    <message>
        <source>MIT License: free to share.</source>
        <translation>Licenza MIT: si può condividere liberamente.</translation>
    </message>
    <message>
        <source>No warranty of any kind.</source>
        <translation>Nessuna garanzia di alcun tipo.</translation>
    </message>
    <message>
        <source> About Tarnwick Farkle</source>
        <translation> Informazioni su Tarnwick Farkle</translation>
    </message>
    <message>
        <source>Blue die showing five</source>
        <translation>Dado blu che mostra il cinque</translation>
    </message>
    <message>
        <source>Plays a sound</source>
        <translation>Riproduce un suono</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Apre il sito web del produttore</translation>
    </message>
    <message>
        <source>Writes a mail to the maker&apos;s support address</source>
        <translation>Scrive un&apos;e-mail all&apos;indirizzo di assistenza del produttore</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Leggi il contratto di licenza</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation>&amp;Info di sistema</translation>
    </message>
    <message>
        <source>Opens the licence in the help window</source>
        <translation>Apre la licenza nella finestra della guida</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Info di sistema</translation>
    </message>
    <message>
        <source>Starts a program that describes this computer</source>
        <translation>Avvia un programma che descrive questo computer</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
    <message>
        <source>Tarnwick Software Presents...</source>
        <translation>Tarnwick Software presenta...</translation>
    </message>
</context>
<context>
    <name>frmCongrats</name>
    <message>
        <source> Congratulations !!!</source>
        <translation> Complimenti !!!</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Farkle Champion</source>
        <translation>Campione di Farkle</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Incisione...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Play Again ???</source>
        <translation>Giochi ancora ???</translation>
    </message>
    <message>
        <source>So ???</source>
        <translation>Allora ???</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Roll tray</source>
        <translation>Vassoio di lancio</translation>
    </message>
    <message>
        <source>Held tray</source>
        <translation>Vassoio di riserva</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>The dice left of it were set aside before the last roll</source>
        <translation>I dadi alla sua sinistra sono stati messi da parte prima dell&apos;ultimo tiro</translation>
    </message>
    <message>
        <source>Scoring mark over die %1</source>
        <translation>Segno di punti sopra il dado %1</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Tira i dadi</translation>
    </message>
    <message>
        <source>Throws the dice in the roll tray (key R)</source>
        <translation>Lancia i dadi del vassoio di lancio (tasto R)</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Passa i dadi</translation>
    </message>
    <message>
        <source>Banks the points of this turn and hands on the dice (key P)</source>
        <translation>Incassa i punti di questo turno e passa i dadi (tasto P)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Dice colour, sound, computer speed, sorting and marking</source>
        <translation>Colore dei dadi, suoni, velocità del computer, ordinamento e segni</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>The picture behind the table</source>
        <translation>L&apos;immagine dietro il tavolo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Leaves the game</source>
        <translation>Esce dal gioco</translation>
    </message>
    <message>
        <source>(Last Roll)</source>
        <translation>(Ultimo tiro)</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Giocatore di turno:</translation>
    </message>
    <message>
        <source>Score this Turn:</source>
        <translation>Punti del turno:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New Game   (F2)</source>
        <translation>&amp;Nuova partita   (F2)</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Riprendi partita</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiche...</translation>
    </message>
    <message>
        <source>&amp;Scenery...</source>
        <translation>S&amp;cenario...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Guida...</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick Farkle...</source>
        <translation>&amp;Informazioni su Tarnwick Farkle...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Vuoi davvero abbandonare la partita in corso?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Abbandonare?</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source> Start New Game</source>
        <translation> Nuova partita</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Numero di giocatori:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Traguardo</translation>
    </message>
    <message>
        <source>Play to 5000</source>
        <translation>Gioca a 5000</translation>
    </message>
    <message>
        <source>Play to 10000</source>
        <translation>Gioca a 10.000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts the game</source>
        <translation>Avvia la partita</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Computer?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Stile del computer</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer player</source>
        <translation>Il giocatore %1 è un giocatore computer</translation>
    </message>
    <message>
        <source>Computer style of player %1</source>
        <translation>Stile del computer del giocatore %1</translation>
    </message>
    <message>
        <source>Enter Test Mode ?</source>
        <translation>Entrare in modalità di prova ?</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Modalità di prova</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Game Options</source>
        <translation> Opzioni di gioco</translation>
    </message>
    <message>
        <source>Dice Color:</source>
        <translation>Colore dei dadi:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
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
        <translation>Colore dei dadi</translation>
    </message>
    <message>
        <source>Preview, die %1: %2</source>
        <translation>Anteprima, dado %1: %2</translation>
    </message>
    <message>
        <source>Preview of the dice</source>
        <translation>Anteprima dei dadi</translation>
    </message>
    <message>
        <source>Computer Speed:</source>
        <translation>Ritmo del computer:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Folle</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Varie:</translation>
    </message>
    <message>
        <source>Sort Dice Ascending</source>
        <translation>Dadi in ordine crescente</translation>
    </message>
    <message>
        <source>Mark &quot;Scoring&quot; Dice</source>
        <translation>Segna i dadi &quot;buoni&quot;</translation>
    </message>
    <message>
        <source>(&quot;Backspace&quot; = Restore Original Settings)</source>
        <translation>(&quot;Backspace&quot; = Valori originali)</translation>
    </message>
    <message>
        <source>Sound Effects:</source>
        <translation>Effetti sonori:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source> Make Default</source>
        <translation> Salva</translation>
    </message>
    <message>
        <source>Uses these choices from now on, until the game ends</source>
        <translation>Usa queste scelte da ora in poi, fino all&apos;uscita dal gioco</translation>
    </message>
    <message>
        <source>Forgets these choices</source>
        <translation>Dimentica queste scelte</translation>
    </message>
    <message>
        <source>Keeps these choices for the next start</source>
        <translation>Conserva queste scelte per il prossimo avvio</translation>
    </message>
    <message>
        <source>The %1 dice</source>
        <translation>Dadi: %1</translation>
    </message>
    <message>
        <source>Original Settings Restored.</source>
        <translation>Impostazioni originali ripristinate.</translation>
    </message>
    <message>
        <source>Current Settings Saved.</source>
        <translation>Impostazioni attuali salvate.</translation>
    </message>
</context>
<context>
    <name>frmScenery</name>
    <message>
        <source>Scenery</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nessuno)</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fiore</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galassia</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>(No Scenery)</source>
        <translation>(Nessuno scenario)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>Puts the chosen picture behind the table</source>
        <translation>Mette l&apos;immagine scelta dietro il tavolo</translation>
    </message>
    <message>
        <source>Keeps the table as it is</source>
        <translation>Lascia il tavolo com&apos;è</translation>
    </message>
    <message>
        <source>Where to put pictures of your own</source>
        <translation>Dove mettere le tue immagini</translation>
    </message>
    <message>
        <source>(Not Found)</source>
        <translation>(Non trovata)</translation>
    </message>
    <message>
        <source>(Cannot Open)</source>
        <translation>(Non si apre)</translation>
    </message>
    <message>
        <source>(Not a Picture)</source>
        <translation>(Non è un&apos;immagine)</translation>
    </message>
    <message>
        <source>(Damaged)</source>
        <translation>(Danneggiata)</translation>
    </message>
    <message>
        <source>(Too Large)</source>
        <translation>(Troppo grande)</translation>
    </message>
    <message>
        <source>(Too Complex)</source>
        <translation>(Troppo complessa)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be found.</source>
        <translation>Non è stato possibile trovare l&apos;immagine &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened: you are not allowed to read it.</source>
        <translation>Non è stato possibile aprire l&apos;immagine &quot;%1&quot;: non hai il permesso di leggerla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be shown as scenery.

JPEG, PNG, BMP and GIF pictures can be shown.</source>
        <translation>&quot;%1&quot; non è un&apos;immagine che si possa mostrare come scenario.

Si possono mostrare immagini JPEG, PNG, BMP e GIF.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: part of it is missing.</source>
        <translation>L&apos;immagine &quot;%1&quot; è danneggiata: ne manca una parte.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown as scenery%2.

Pictures of up to about 33 million pixels (%3) can be shown.</source>
        <translation>L&apos;immagine &quot;%1&quot; è troppo grande per essere mostrata come scenario%2.

Si possono mostrare immagini fino a circa 33 milioni di pixel (%3).</translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation> (%1 pixel)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is stored in too many passes to be shown quickly.

Saved again as an ordinary JPEG or as a PNG picture, it can be shown.</source>
        <translation>L&apos;immagine &quot;%1&quot; è salvata in troppe passate per essere mostrata rapidamente.

Salvata di nuovo come JPEG normale o come immagine PNG, si potrà mostrare.</translation>
    </message>
    <message>
        <source>The name of the picture &quot;%1&quot; holds a line break, which the settings file cannot keep.

Rename the file and try again.</source>
        <translation>Il nome dell&apos;immagine &quot;%1&quot; contiene un a capo, che il file delle impostazioni non può conservare.

Rinomina il file e riprova.</translation>
    </message>
    <message>
        <source>To add background scenes of your own, put pictures (JPEG, PNG, BMP or GIF) in your scenery folder:
%1
Each one is listed by its file name the next time you open this window.

You can make your own background scenes too!  To learn how, take a look at &quot;Frequently Asked Questions&quot; in Tarnwick Farkle&apos;s Help File (click on Help | Help from the main window.)</source>
        <translation>Per aggiungere sfondi tuoi, metti delle immagini (JPEG, PNG, BMP o GIF) nella tua cartella degli scenari:
%1
Ognuna compare nell&apos;elenco con il nome del suo file la prossima volta che apri questa finestra.

Puoi anche creare da te i tuoi sfondi!  Per sapere come, dai un&apos;occhiata a &quot;Domande frequenti&quot; nella guida di Tarnwick Farkle (fai clic su Aiuto | Guida nella finestra principale.)</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>No program for opening folders (%1) could be started.</source>
        <translation>Non è stato possibile avviare nessun programma per aprire le cartelle (%1).</translation>
    </message>
    <message>
        <source>The program for opening folders (%1) stopped before it was done.</source>
        <translation>Il programma per aprire le cartelle (%1) si è fermato prima di finire.</translation>
    </message>
    <message>
        <source>The program for opening folders (%1) failed (exit status %2).</source>
        <translation>Il programma per aprire le cartelle (%1) non è riuscito (stato di uscita %2).</translation>
    </message>
    <message>
        <source>Your scenery folder could not be opened:
%1

%2  Open it with your file manager; you can copy its name from here.</source>
        <translation>Non è stato possibile aprire la tua cartella degli scenari:
%1

%2  Aprila con il tuo gestore di file; puoi copiarne il nome da qui.</translation>
    </message>
</context>
<context>
    <name>frmScorePad</name>
    <message>
        <source> Score Pad</source>
        <translation> Segnapunti</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>(Playing to %1)</source>
        <translation>(Si gioca a %1)</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Si gioca a %1</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>No games recorded yet.</source>
        <translation>Nessuna partita ancora registrata.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Statistics</source>
        <translation>Statistiche di Tarnwick Farkle</translation>
    </message>
    <message>
        <source>The record of your games cannot be read: %1.</source>
        <translation>L&apos;archivio delle tue partite non si può leggere: %1.</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Giocatori</translation>
    </message>
    <message>
        <source>&amp;High scores</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>Game &amp;story</source>
        <translation>&amp;Storia della partita</translation>
    </message>
    <message>
        <source>How &amp;you played</source>
        <translation>Come &amp;hai giocato</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Writes the games and turns as CSV files into a folder</source>
        <translation>Scrive le partite e i turni come file CSV in una cartella</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>there is no record of games to export</source>
        <translation>non c&apos;è nessun archivio di partite da esportare</translation>
    </message>
    <message>
        <source>Export the record as CSV files</source>
        <translation>Esporta l&apos;archivio come file CSV</translation>
    </message>
    <message>
        <source>Your games are in %1: games.csv, turns.csv and players.csv.</source>
        <translation>Le tue partite sono in %1: games.csv, turns.csv e players.csv.</translation>
    </message>
    <message>
        <source>Your games could not be exported: %1.</source>
        <translation>Non è stato possibile esportare le tue partite: %1.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Giocato da</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Win share</source>
        <translation>% vittorie</translation>
    </message>
    <message>
        <source>Mean final score</source>
        <translation>Media finale</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Miglior partita</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Miglior turno</translation>
    </message>
    <message>
        <source>Mean banked a turn</source>
        <translation>Media a turno</translation>
    </message>
    <message>
        <source>Farkle share</source>
        <translation>% Farkle</translation>
    </message>
    <message>
        <source>Hot dice</source>
        <translation>Dadi caldi</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abbandonata</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>non finita</translation>
    </message>
    <message>
        <source>Game %1, %2: %3; %4</source>
        <translation>Partita %1, %2: %3; %4</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Ordina per:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Games, wins and scores count the finished games; the turn figures count every turn on record. Each computer style is one player, whatever its seats were called.</source>
        <translation>Partite, vittorie e punteggi contano le partite finite; i numeri dei turni contano ogni turno dell&apos;archivio. Ogni stile del computer è un giocatore, qualunque nome avessero i suoi posti.</translation>
    </message>
    <message>
        <source>the computer</source>
        <translation>il computer</translation>
    </message>
    <message>
        <source>a person</source>
        <translation>una persona</translation>
    </message>
    <message>
        <source>No game to %1 finished yet.</source>
        <translation>Nessuna partita a %1 ancora finita.</translation>
    </message>
    <message>
        <source>High scores to %1</source>
        <translation>Record a %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>Par&amp;tita:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Banked points</source>
        <translation>Punti incassati</translation>
    </message>
    <message>
        <source>hollow: a Farkle</source>
        <translation>vuoto: un Farkle</translation>
    </message>
    <message>
        <source>Chart of the banked scores after each round</source>
        <translation>Grafico dei punteggi incassati dopo ogni giro</translation>
    </message>
    <message>
        <source>The arrow keys move along the rounds</source>
        <translation>I tasti freccia si spostano tra i giri</translation>
    </message>
    <message>
        <source>Scores after each round</source>
        <translation>Punteggi dopo ogni giro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Giro %1</translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation>&amp;Persona:</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Costliest &amp;moments:</source>
        <translation>&amp;Momenti più costosi:</translation>
    </message>
    <message>
        <source>Costliest moments</source>
        <translation>Momenti più costosi</translation>
    </message>
    <message>
        <source>Only the computer played in this game: the coach weighs the choices of a person.</source>
        <translation>In questa partita ha giocato solo il computer: l&apos;allenatore valuta le scelte di una persona.</translation>
    </message>
    <message>
        <source>No choice to weigh yet.</source>
        <translation>Ancora nessuna scelta da valutare.</translation>
    </message>
    <message>
        <source>Every choice was the best.</source>
        <translation>Ogni scelta è stata la migliore.</translation>
    </message>
    <message>
        <source>%1&apos;s play over the games: the share of the best play</source>
        <translation>Il gioco di %1 nelle partite: la quota del gioco migliore</translation>
    </message>
    <message>
        <source>Chart of %1&apos;s play over the games</source>
        <translation>Grafico del gioco di %1 nelle partite</translation>
    </message>
    <message>
        <source>%1&apos;s game %2, %3: %4% of the best play</source>
        <translation>Partita %2 di %1, %3: %4% del gioco migliore</translation>
    </message>
    <message>
        <source>%1&apos;s game %2: no choice weighed</source>
        <translation>Partita %2 di %1: nessuna scelta valutata</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Traguardo %1</translation>
    </message>
    <message>
        <source>computer, %1</source>
        <translation>computer, %1</translation>
    </message>
    <message>
        <source>person</source>
        <translation>persona</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace them?</source>
        <translation>%1 è già in %2. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>%1 are already in %2. Replace them?</source>
        <translation>%1 sono già in %2. Vuoi sostituirli?</translation>
    </message>
    <message>
        <source>won by %1</source>
        <translation>vinta da %1</translation>
    </message>
    <message>
        <source>%1 %2, no turn</source>
        <translation>%1 %2, nessun turno</translation>
    </message>
    <message>
        <source>%1 %2, a Farkle</source>
        <translation>%1 %2, un Farkle</translation>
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
