<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help pages could not be found. Tarnwick Farkle looks for them in:%1&lt;br&gt;&lt;br&gt;Installing the game again puts them back.</source>
        <translation>Les pages d’aide sont introuvables. Tarnwick Farkle les cherche dans :%1&lt;br&gt;&lt;br&gt;Réinstaller le jeu les remet en place.</translation>
    </message>
    <message>
        <source>The help folder &lt;code&gt;%1&lt;/code&gt; holds no help pages. Installing the game again puts them back.</source>
        <translation>Le dossier d’aide &lt;code&gt;%1&lt;/code&gt; ne contient aucune page d’aide. Réinstaller le jeu les remet en place.</translation>
    </message>
    <message>
        <source>The help page &lt;code&gt;%1&lt;/code&gt; could not be read.</source>
        <translation>Impossible de lire la page d’aide &lt;code&gt;%1&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help</source>
        <translation>Aide de Tarnwick Farkle</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help folder &lt;code&gt;%2&lt;/code&gt;. Installing the game again puts it back.</source>
        <translation>La rubrique d’aide %1 est absente du dossier d’aide &lt;code&gt;%2&lt;/code&gt;. Réinstaller le jeu la remet en place.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help - %1</source>
        <translation>Aide de Tarnwick Farkle - %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>Votre quota de disque est épuisé.</translation>
    </message>
    <message>
        <source>The settings file would be larger than this system allows.</source>
        <translation>Le fichier de réglages dépasserait la taille que ce système autorise.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>Vous n&apos;avez pas le droit de modifier le fichier de réglages ou son dossier.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder of the settings file is missing.</source>
        <translation>Le dossier du fichier de réglages est introuvable.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>Le disque a signalé une erreur.</translation>
    </message>
    <message>
        <source>The settings file could not be written (%1).</source>
        <translation>Le fichier de réglages n&apos;a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <source>You are not allowed to read the settings file.</source>
        <translation>Vous n&apos;avez pas le droit de lire le fichier de réglages.</translation>
    </message>
    <message>
        <source>The settings file is not a plain file.</source>
        <translation>Le fichier de réglages n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>Le fichier de réglages est trop volumineux.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1).</source>
        <translation>Le fichier de réglages n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>The game tried to store a setting under a name it cannot have.</source>
        <translation>Le jeu a tenté d&apos;enregistrer un réglage sous un nom impossible.</translation>
    </message>
    <message>
        <source>The text to be saved holds a line break, which the settings file cannot hold.</source>
        <translation>Le texte à enregistrer contient un saut de ligne, que le fichier de réglages ne peut pas contenir.</translation>
    </message>
    <message>
        <source>No settings file was named.</source>
        <translation>Aucun fichier de réglages n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source> The game leaves it as it is, so as not to lose what it holds.</source>
        <translation> Le jeu le laisse tel quel, pour ne pas perdre son contenu.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Press &quot;F2&quot; to start a game.</source>
        <translation>Appuyez sur «&#xa0;F2&#xa0;» pour jouer.</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Lancez les dés.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Lancez les dés. (Annuler)</translation>
    </message>
    <message>
        <source>Rolling...</source>
        <translation>Les dés roulent…</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Choisissez vos dés.</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Choisissez vos dés. (Annuler)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Passez les dés. (Annuler)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Gardez des dés ou passez.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Gardez des dés ou passez. (Annuler)</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Tous les dés comptent – Relancez.</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Lancez ou passez les dés.</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Lancez ou passez les dés. (Annuler)</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Gardez des dés ou lancez.</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Gardez des dés ou lancez. (Annuler)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Lancez, gardez ou passez.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Lancez, gardez ou passez. (Annuler)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE&#xa0;!!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <extracomment>The Farkle&apos;s marquee: the text after &quot; - &quot; is written out a letter at a time.</extracomment>
        <translation>FARKLE - Les dés passent</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE - Les dés passent.</translation>
    </message>
    <message>
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %2 points.</source>
        <translation>%1 a atteint l&apos;objectif. Chacun des autres a droit à un dernier tour pour tenter de battre %2 points.</translation>
    </message>
    <message>
        <source>NumDiceUp = %1<byte value="xd"/>
This Shouldn&apos;t Happen.</source>
        <translation>NumDiceUp = %1<byte value="xd"/>
Cela ne devrait pas arriver.</translation>
    </message>
    <message>
        <source>Msg 519 -- Please contact Tarnwick Software Tech Support.</source>
        <translation>Msg 519 -- Veuillez contacter l&apos;assistance technique de Tarnwick Software.</translation>
    </message>
    <message>
        <source>How Many Games (10 or 20) ???</source>
        <translation>Combien de parties (10 ou 20)&#xa0;???</translation>
    </message>
    <message>
        <source>Normal&apos;s Position (0-4) ???</source>
        <translation>Place de Normal (0-4)&#xa0;???</translation>
    </message>
    <message>
        <source>Play to 5000 or 10000 ???</source>
        <translation>Partie en 5000 ou 10000&#xa0;???</translation>
    </message>
    <message>
        <source>Test Run Complete.<byte value="xd"/>
<byte value="xd"/>
Player		# Wins<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Exiting...</source>
        <extracomment>%1: a line per player, its name, two tabs and its wins.</extracomment>
        <translation>Série de tests terminée.<byte value="xd"/>
<byte value="xd"/>
Joueur		# Victoires<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Fermeture…</translation>
    </message>
    <message numerus="yes">
        <source>Set aside %1 and roll %n dice</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;.</extracomment>
        <translation>
            <numerusform>Gardez %1 et lancez %n dé</numerusform>
            <numerusform>Gardez %1 et lancez %n dés</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside %1 and bank %2</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;; %2: points.</extracomment>
        <translation>Gardez %1 et encaissez %2</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Encaissez %1</translation>
    </message>
    <message numerus="yes">
        <source>Roll %n dice</source>
        <translation>
            <numerusform>Lancez %n dé</numerusform>
            <numerusform>Lancez %n dés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You need %1 more to win: roll %n dice</source>
        <translation>
            <numerusform>Encore %1 pour gagner&#xa0;: lancez %n dé</numerusform>
            <numerusform>Encore %1 pour gagner&#xa0;: lancez %n dés</numerusform>
        </translation>
    </message>
    <message>
        <source>every die</source>
        <translation>tous les dés</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>le %1</translation>
    </message>
    <message>
        <source>the straight</source>
        <translation>la suite</translation>
    </message>
    <message>
        <source>the three pairs</source>
        <translation>les trois paires</translation>
    </message>
    <message>
        <source>the three %1s</source>
        <translation>les trois %1</translation>
    </message>
    <message>
        <source>the four %1s</source>
        <translation>les quatre %1</translation>
    </message>
    <message>
        <source>the five %1s</source>
        <translation>les cinq %1</translation>
    </message>
    <message>
        <source>the six %1s</source>
        <translation>les six %1</translation>
    </message>
    <message>
        <source>Turn %1: you %2; %3 was worth %4</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4: how much more it was worth.</extracomment>
        <translation>Tour %1&#xa0;: vous %2&#xa0;; %3 valait %4</translation>
    </message>
    <message>
        <source>Turn %1, the last round: you %2; %3 had a %4 chance to win, not %5</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4, %5: chances to win.</extracomment>
        <translation>Tour %1 (dernier tour)&#xa0;: vous %2&#xa0;; %3 donnait %4 de chances de gagner, au lieu de %5</translation>
    </message>
    <message numerus="yes">
        <source>banked %1 with %n dice left</source>
        <translation>
            <numerusform>avez encaissé %1 avec %n dé restant</numerusform>
            <numerusform>avez encaissé %1 avec %n dés restants</numerusform>
        </translation>
    </message>
    <message>
        <source>kept %1 and banked %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot; or &quot;three 2s&quot;.</extracomment>
        <translation>avez gardé %1 et encaissé %2</translation>
    </message>
    <message numerus="yes">
        <source>rolled %n dice with %1 in the turn</source>
        <translation>
            <numerusform>avez lancé %n dé avec %1 dans le tour</numerusform>
            <numerusform>avez lancé %n dés avec %1 dans le tour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kept %1 and rolled %n dice</source>
        <translation>
            <numerusform>avez gardé %1 et lancé %n dé</numerusform>
            <numerusform>avez gardé %1 et lancé %n dés</numerusform>
        </translation>
    </message>
    <message>
        <source>banking</source>
        <translation>encaisser</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>relancer</translation>
    </message>
    <message>
        <source>banking %1</source>
        <translation>encaisser %1</translation>
    </message>
    <message numerus="yes">
        <source>rolling %n dice</source>
        <translation>
            <numerusform>lancer %n dé</numerusform>
            <numerusform>lancer %n dés</numerusform>
        </translation>
    </message>
    <message>
        <source>keeping %1 and %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot;; %2: &quot;banking 350&quot; or &quot;rolling 4 dice&quot;.</extracomment>
        <translation>garder %1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln points more</source>
        <translation>
            <numerusform>%Ln point de plus</numerusform>
            <numerusform>%Ln points de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a point more</source>
        <translation>moins d&apos;un point de plus</translation>
    </message>
    <message>
        <source>%1: %2% of the best play, %3.</source>
        <extracomment>%1: &quot;31 of 34 choices were the best&quot;; %2: a percentage; %3: the points given away.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;% du meilleur jeu, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n choices were the best</source>
        <translation>
            <numerusform>Meilleur coup joué %1 fois sur %n</numerusform>
            <numerusform>Meilleur coup joué %1 fois sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No choice to weigh outside the last round.</source>
        <translation>Aucun choix à évaluer en dehors du dernier tour.</translation>
    </message>
    <message>
        <source>In the last round, %1: a %2 chance to win given up.</source>
        <extracomment>%1: &quot;1 of 2 choices was the best&quot;; %2: a percentage.</extracomment>
        <translation>%1 au dernier tour&#xa0;: %2 de chances de gagner en moins.</translation>
    </message>
    <message>
        <source>no points given away</source>
        <translation>aucun point perdu</translation>
    </message>
    <message>
        <source>less than a point given away</source>
        <translation>moins d&apos;un point perdu</translation>
    </message>
    <message numerus="yes">
        <source>%Ln points given away</source>
        <translation>
            <numerusform>%Ln point perdu</numerusform>
            <numerusform>%Ln points perdus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>those dice</source>
        <translation>ces dés</translation>
    </message>
    <message>
        <source>a %1</source>
        <extracomment>%1: a face of a die, 1 to 6.</extracomment>
        <translation>un %1</translation>
    </message>
    <message>
        <source>two %1s</source>
        <translation>deux %1</translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation>trois %1</translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation>quatre %1</translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation>cinq %1</translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation>six %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of dice.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of dice: the first, and the rest.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your games could not be recorded: %1.</source>
        <extracomment>%1: why, as &quot;the disk is full&quot;.</extracomment>
        <translation>Vos parties n&apos;ont pas pu être enregistrées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The record of your games, %1, could not be read: %2. It was moved aside to %3, and a new record of your games was started.</source>
        <extracomment>%1: the record&apos;s file; %2: why, as &quot;it is damaged&quot;; %3: where it went.</extracomment>
        <translation>L&apos;historique de vos parties, %1, n&apos;a pas pu être lu&#xa0;: %2. Il a été déplacé vers %3, et un nouvel historique de vos parties a été commencé.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>your share of the disk is used up</source>
        <translation>votre quota de disque est épuisé</translation>
    </message>
    <message>
        <source>you are not allowed to write in %1</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>the disk holding %1 is read-only</source>
        <translation>le disque qui contient %1 est en lecture seule</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>le fichier dépasserait la taille que ce système autorise</translation>
    </message>
    <message>
        <source>a file stands where the folder %1 should be</source>
        <translation>un fichier occupe la place du dossier %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be used</source>
        <translation>le chemin %1 est inutilisable</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>the system reported error %1 for %2</source>
        <translation>le système a signalé l&apos;erreur %1 pour %2</translation>
    </message>
    <message>
        <source>another program kept %1 busy</source>
        <translation>un autre programme a monopolisé %1</translation>
    </message>
    <message>
        <source>you are not allowed to change %1</source>
        <translation>vous n&apos;avez pas le droit de modifier %1</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 est endommagé</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>l&apos;ordinateur a manqué de mémoire</translation>
    </message>
    <message>
        <source>the game reported a turn the record cannot hold</source>
        <translation>le jeu a transmis un tour que l&apos;historique ne peut pas contenir</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>la base de données a signalé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in</source>
        <translation>il n&apos;y a pas de dossier personnel où les conserver</translation>
    </message>
    <message>
        <source>only its log files were there</source>
        <translation>seuls ses fichiers journaux étaient présents</translation>
    </message>
    <message>
        <source>it is a database of another program</source>
        <translation>c&apos;est une base de données d&apos;un autre programme</translation>
    </message>
    <message>
        <source>its tables are missing</source>
        <translation>ses tables sont absentes</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>ce n&apos;est pas une base de données</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle, and is left as it is</source>
        <translation>%1 a été écrit par une version plus récente de Tarnwick Farkle et reste tel quel</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and could not be moved aside: %3</source>
        <extracomment>%1: the record&apos;s file; %2: why it cannot be read; %3: why it could not be moved.</extracomment>
        <translation>%1 ne peut pas être lu (%2) et n&apos;a pas pu être déplacé&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file, and is left as it is</source>
        <translation>%1 est un dossier, pas un fichier, et reste tel quel</translation>
    </message>
    <message>
        <source>%1 is not a plain file, and is left as it is</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et reste tel quel</translation>
    </message>
    <message>
        <source>%1 kept changing while it was opened</source>
        <translation>%1 n&apos;a pas cessé de changer pendant son ouverture</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is no record of games</source>
        <translation>%1 n&apos;est pas un historique de parties</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle</source>
        <translation>%1 a été écrit par une version plus récente de Tarnwick Farkle</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés.</translation>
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
        <translation>Vos réglages n&apos;ont pas pu être lus depuis %1

%2

Le jeu démarre avec ses réglages standard et n&apos;enregistrera aucun réglage avant d&apos;être relancé&#xa0;: le fichier reste donc tel quel.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Held tray, die %1: empty</source>
        <translation>Piste de réserve, dé %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Roll tray, die %1: empty</source>
        <translation>Piste de lancer, dé %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Held tray, die %1: %2</source>
        <translation>Piste de réserve, dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2, scores</source>
        <translation>Piste de lancer, dé %1&#xa0;: %2, rapporte</translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2</source>
        <translation>Piste de lancer, dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>une suite</translation>
    </message>
    <message>
        <source>three pairs</source>
        <translation>trois paires</translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation>trois %1</translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation>quatre %1</translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation>cinq %1</translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation>six %1</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Two or more single dice of a face: &quot;1s&quot;, &quot;5s&quot;.</extracomment>
        <translation>les %1</translation>
    </message>
    <message>
        <source>Rolled %1; nothing scores</source>
        <translation>Lancer&#xa0;: %1&#xa0;; rien ne rapporte</translation>
    </message>
    <message>
        <source>Rolled %1; %2 scores</source>
        <translation>Lancer&#xa0;: %1&#xa0;; %2 rapporte</translation>
    </message>
    <message>
        <source>Rolled %1; %2 score</source>
        <translation>Lancer&#xa0;: %1&#xa0;; %2 rapportent</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; nothing scores</source>
        <translation>%1 relance&#xa0;: %2&#xa0;; rien ne rapporte</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 scores</source>
        <translation>%1 relance&#xa0;: %2&#xa0;; %3 rapporte</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 score</source>
        <translation>%1 relance&#xa0;: %2&#xa0;; %3 rapportent</translation>
    </message>
    <message>
        <source>%1 rolled %2; nothing scores</source>
        <translation>%1 a lancé %2&#xa0;; rien ne rapporte</translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 scores</source>
        <translation>%1 a lancé %2&#xa0;; %3 rapporte</translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 score</source>
        <translation>%1 a lancé %2&#xa0;; %3 rapportent</translation>
    </message>
    <message>
        <source>Nothing set aside</source>
        <translation>Rien de mis de côté</translation>
    </message>
    <message>
        <source>Set aside: %1</source>
        <translation>Mis de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Score this Turn: %1</source>
        <translation>Score du tour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current Player: none</source>
        <translation>Joueur actuel&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name, computer player</source>
        <translation>Joueur actuel&#xa0;: place %1, sans nom, joueur ordinateur</translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name</source>
        <translation>Joueur actuel&#xa0;: place %1, sans nom</translation>
    </message>
    <message>
        <source>Current Player: %1, computer player</source>
        <translation>Joueur actuel&#xa0;: %1, joueur ordinateur</translation>
    </message>
    <message>
        <source>Current Player: %1</source>
        <translation>Joueur actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Seat %1, no name</source>
        <translation>Place %1, sans nom</translation>
    </message>
    <message>
        <source>%1, %2 points, computer player, current player</source>
        <translation>%1, %2 points, joueur ordinateur, joueur actuel</translation>
    </message>
    <message>
        <source>%1, %2 points, computer player</source>
        <translation>%1, %2 points, joueur ordinateur</translation>
    </message>
    <message>
        <source>%1, %2 points, current player</source>
        <translation>%1, %2 points, joueur actuel</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 points</translation>
    </message>
    <message>
        <source>Farkle Champion: no name</source>
        <translation>Champion de Farkle&#xa0;: sans nom</translation>
    </message>
    <message>
        <source>Farkle Champion: %1</source>
        <translation>Champion de Farkle&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, lien</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Set aside %1. %2</source>
        <translation>Mis de côté&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>%1 set aside %2. %3</source>
        <translation>%1 met de côté %2. %3</translation>
    </message>
    <message>
        <source>Taken back %1. %2</source>
        <translation>Repris&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>%1 banks %2 points: %3 in all</source>
        <translation>%1 encaisse %2 points&#xa0;: %3 au total</translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, and farkled: no points</source>
        <translation>
            <numerusform>%1 a lancé %n fois et fait Farkle&#xa0;: aucun point</numerusform>
            <numerusform>%1 a lancé %n fois et fait Farkle&#xa0;: aucun point</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2, and farkled: no points</source>
        <translation>
            <numerusform>%1 a lancé %n fois, mis de côté %2 et fait Farkle&#xa0;: aucun point</numerusform>
            <numerusform>%1 a lancé %n fois, mis de côté %2 et fait Farkle&#xa0;: aucun point</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times and banked %2 points: %3 in all</source>
        <translation>
            <numerusform>%1 a lancé %n fois et encaissé %2 points&#xa0;: %3 au total</numerusform>
            <numerusform>%1 a lancé %n fois et encaissé %2 points&#xa0;: %3 au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2 and banked %3 points: %4 in all</source>
        <translation>
            <numerusform>%1 a lancé %n fois, mis de côté %2 et encaissé %3 points&#xa0;: %4 au total</numerusform>
            <numerusform>%1 a lancé %n fois, mis de côté %2 et encaissé %3 points&#xa0;: %4 au total</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has gone out with %2 points. Last Roll: everybody else gets one more turn</source>
        <translation>%1 a atteint l&apos;objectif avec %2 points. Dernier tour&#xa0;: chacun des autres joue encore un tour</translation>
    </message>
    <message>
        <source>%1. Final scores: %2</source>
        <extracomment>%1: &quot;Farkle Champion: &lt;name&gt;&quot;; %2: the scores, &quot;&lt;name&gt;, &lt;points&gt; points&quot;, split by &quot;; &quot;.</extracomment>
        <translation>%1. Scores finaux&#xa0;: %2</translation>
    </message>
    <message>
        <source>No roll: no game. Press F2 to start a game</source>
        <translation>Impossible de lancer&#xa0;: aucune partie. Appuyez sur F2 pour commencer une partie</translation>
    </message>
    <message>
        <source>No roll: it is %1&apos;s turn</source>
        <translation>Impossible de lancer&#xa0;: c&apos;est le tour de %1</translation>
    </message>
    <message>
        <source>No roll: every die left scores, set them all aside first</source>
        <translation>Impossible de lancer&#xa0;: tous les dés restants rapportent, mettez-les d&apos;abord tous de côté</translation>
    </message>
    <message>
        <source>No roll: every die scores, set them all aside first</source>
        <translation>Impossible de lancer&#xa0;: tous les dés rapportent, mettez-les d&apos;abord tous de côté</translation>
    </message>
    <message>
        <source>No roll: set aside at least one scoring die first</source>
        <translation>Impossible de lancer&#xa0;: mettez d&apos;abord de côté au moins un dé qui rapporte</translation>
    </message>
    <message>
        <source>No pass: no game. Press F2 to start a game</source>
        <translation>Impossible de passer&#xa0;: aucune partie. Appuyez sur F2 pour commencer une partie</translation>
    </message>
    <message>
        <source>No pass: it is %1&apos;s turn</source>
        <translation>Impossible de passer&#xa0;: c&apos;est le tour de %1</translation>
    </message>
    <message>
        <source>No pass: nothing to bank yet, roll the dice</source>
        <translation>Impossible de passer&#xa0;: rien à encaisser pour l&apos;instant, lancez les dés</translation>
    </message>
    <message>
        <source>No pass: all six dice are set aside, you must roll them again</source>
        <translation>Impossible de passer&#xa0;: les six dés sont mis de côté, vous devez les relancer</translation>
    </message>
    <message>
        <source>No pass: you need 500 points in this turn to bank your first points, and this turn has %1</source>
        <translation>Impossible de passer&#xa0;: il vous faut 500 points dans ce tour pour encaisser vos premiers points, et ce tour en a %1</translation>
    </message>
    <message>
        <source>No pass: every die left scores, set them all aside first</source>
        <translation>Impossible de passer&#xa0;: tous les dés restants rapportent, mettez-les d&apos;abord tous de côté</translation>
    </message>
    <message>
        <source>No pass: every die scores, set them all aside first</source>
        <translation>Impossible de passer&#xa0;: tous les dés rapportent, mettez-les d&apos;abord tous de côté</translation>
    </message>
    <message>
        <source>No pass: set aside at least one scoring die first</source>
        <translation>Impossible de passer&#xa0;: mettez d&apos;abord de côté au moins un dé qui rapporte</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Error %1:  Please contact Tarnwick Software.</source>
        <translation>Erreur %1&#xa0;: veuillez contacter Tarnwick Software.</translation>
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
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Intrépide</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>A weary die limped into the doctor&apos;s surgery, worn down at every corner.</source>
        <translation>Un dé épuisé entra en boitant dans le cabinet du médecin, usé jusqu&apos;aux coins.</translation>
    </message>
    <message>
        <source>&quot;Doctor,&quot; it groaned, &quot;every night I&apos;m shaken up, thrown across a table and left lying there, and the next night it all starts again. I can&apos;t go on like this.&quot;</source>
        <translation>«&#xa0;Docteur, gémit-il, chaque soir on me secoue, on me jette à travers une table et on m&apos;y laisse, et le lendemain soir tout recommence. Je n&apos;en peux plus.&#xa0;»</translation>
    </message>
    <message>
        <source>The doctor looked it over, counted its spots twice and put down the stethoscope. &quot;Nothing is broken. What you need is a new way of looking at things.&quot;</source>
        <translation>Le médecin l&apos;examina, compta ses points deux fois et reposa son stéthoscope. «&#xa0;Rien de cassé. Ce qu&apos;il vous faut, c&apos;est voir les choses sous un autre angle.&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Try taking it one face at a time.&quot;</source>
        <translation>«&#xa0;Essayez de prendre les choses une face à la fois.&#xa0;»</translation>
    </message>
    <message>
        <source>MIT License: free to share.</source>
        <translation>Licence MIT&#xa0;: libre de la partager.</translation>
    </message>
    <message>
        <source>No warranty of any kind.</source>
        <translation>Sans garantie d&apos;aucune sorte.</translation>
    </message>
    <message>
        <source> About Tarnwick Farkle</source>
        <translation> À propos de Tarnwick Farkle</translation>
    </message>
    <message>
        <source>Blue die showing five</source>
        <translation>Dé bleu montrant un cinq</translation>
    </message>
    <message>
        <source>Plays a sound</source>
        <translation>Joue un son</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>courriel</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Ouvre le site web de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Writes a mail to the maker&apos;s support address</source>
        <translation>Écrit un courriel à l&apos;assistance de l&apos;éditeur</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Voir le contrat de licence</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation>Infos &amp;système</translation>
    </message>
    <message>
        <source>Opens the licence in the help window</source>
        <translation>Ouvre la licence dans la fenêtre d&apos;aide</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Starts a program that describes this computer</source>
        <translation>Lance un programme qui décrit cet ordinateur</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système sont indisponibles pour le moment</translation>
    </message>
    <message>
        <source>Tarnwick Software Presents...</source>
        <translation>Tarnwick Software présente...</translation>
    </message>
</context>
<context>
    <name>frmCongrats</name>
    <message>
        <source> Congratulations !!!</source>
        <translation> Félicitations&#xa0;!!!</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trophée</translation>
    </message>
    <message>
        <source>Farkle Champion</source>
        <translation>Champion de Farkle</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Gravure…</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Play Again ???</source>
        <translation>Rejouer&#xa0;???</translation>
    </message>
    <message>
        <source>So ???</source>
        <translation>Alors&#xa0;???</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Roll tray</source>
        <translation>Piste de lancer</translation>
    </message>
    <message>
        <source>Held tray</source>
        <translation>Piste de réserve</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>The dice left of it were set aside before the last roll</source>
        <translation>Les dés à sa gauche ont été mis de côté avant le dernier lancer</translation>
    </message>
    <message>
        <source>Scoring mark over die %1</source>
        <translation>Marque de points au-dessus du dé %1</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Throws the dice in the roll tray (key R)</source>
        <translation>Lance les dés de la piste de lancer (touche R)</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Banks the points of this turn and hands on the dice (key P)</source>
        <translation>Encaisse les points du tour et passe les dés (touche P)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Dice colour, sound, computer speed, sorting and marking</source>
        <translation>Couleur des dés, son, vitesse de l&apos;ordinateur, tri et marques</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Décor</translation>
    </message>
    <message>
        <source>The picture behind the table</source>
        <translation>L&apos;image derrière la table</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leaves the game</source>
        <translation>Quitte le jeu</translation>
    </message>
    <message>
        <source>(Last Roll)</source>
        <translation>(Dernier tour)</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Joueur actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Score this Turn:</source>
        <translation>Score du tour&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game   (F2)</source>
        <translation>&amp;Nouvelle partie   (F2)</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Reprendre la partie</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Statistiques…</translation>
    </message>
    <message>
        <source>&amp;Scenery...</source>
        <translation>&amp;Décor…</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Aide…</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick Farkle...</source>
        <translation>À &amp;propos de Tarnwick Farkle…</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Voulez-vous vraiment abandonner la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Abandonner&#xa0;?</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source> Start New Game</source>
        <translation> Nouvelle partie</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Nombre de joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Play to 5000</source>
        <translation>5&#x202f;000 points</translation>
    </message>
    <message>
        <source>Play to 10000</source>
        <translation>10&#x202f;000 points</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts the game</source>
        <translation>Lance la partie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Ordinateur&#xa0;?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Style de jeu</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer player</source>
        <translation>Le joueur %1 est joué par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer style of player %1</source>
        <translation>Style de jeu du joueur %1</translation>
    </message>
    <message>
        <source>Enter Test Mode ?</source>
        <translation>Passer en mode test&#xa0;?</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Mode test</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Game Options</source>
        <translation> Options du jeu</translation>
    </message>
    <message>
        <source>Dice Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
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
        <translation>Couleur des dés</translation>
    </message>
    <message>
        <source>Preview, die %1: %2</source>
        <translation>Aperçu, dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Preview of the dice</source>
        <translation>Aperçu des dés</translation>
    </message>
    <message>
        <source>Computer Speed:</source>
        <translation>Vitesse de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Ridicule</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Divers&#xa0;:</translation>
    </message>
    <message>
        <source>Sort Dice Ascending</source>
        <translation>Trier les dés par valeur</translation>
    </message>
    <message>
        <source>Mark &quot;Scoring&quot; Dice</source>
        <translation>Signaler les dés payants</translation>
    </message>
    <message>
        <source>(&quot;Backspace&quot; = Restore Original Settings)</source>
        <translation>(«&#xa0;Retour arrière&#xa0;» = réglages d&apos;origine)</translation>
    </message>
    <message>
        <source>Sound Effects:</source>
        <translation>Effets sonores&#xa0;:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Make Default</source>
        <translation> Mémoriser</translation>
    </message>
    <message>
        <source>Uses these choices from now on, until the game ends</source>
        <translation>Applique ces choix dès maintenant, jusqu&apos;à la fin du jeu</translation>
    </message>
    <message>
        <source>Forgets these choices</source>
        <translation>Oublie ces choix</translation>
    </message>
    <message>
        <source>Keeps these choices for the next start</source>
        <translation>Garde ces choix pour le prochain démarrage</translation>
    </message>
    <message>
        <source>The %1 dice</source>
        <translation>Le jeu de dés %1</translation>
    </message>
    <message>
        <source>Original Settings Restored.</source>
        <translation>Réglages d&apos;origine rétablis.</translation>
    </message>
    <message>
        <source>Current Settings Saved.</source>
        <translation>Réglages actuels enregistrés.</translation>
    </message>
</context>
<context>
    <name>frmScenery</name>
    <message>
        <source>Scenery</source>
        <translation>Décor</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fleur</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxie</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>(No Scenery)</source>
        <translation>(Aucun décor)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus…</translation>
    </message>
    <message>
        <source>Puts the chosen picture behind the table</source>
        <translation>Place l&apos;image choisie derrière la table</translation>
    </message>
    <message>
        <source>Keeps the table as it is</source>
        <translation>Laisse la table telle quelle</translation>
    </message>
    <message>
        <source>Where to put pictures of your own</source>
        <translation>Où placer vos propres images</translation>
    </message>
    <message>
        <source>(Not Found)</source>
        <translation>(Introuvable)</translation>
    </message>
    <message>
        <source>(Cannot Open)</source>
        <translation>(Impossible à ouvrir)</translation>
    </message>
    <message>
        <source>(Not a Picture)</source>
        <translation>(Pas une image)</translation>
    </message>
    <message>
        <source>(Damaged)</source>
        <translation>(Endommagée)</translation>
    </message>
    <message>
        <source>(Too Large)</source>
        <translation>(Trop grande)</translation>
    </message>
    <message>
        <source>(Too Complex)</source>
        <translation>(Trop complexe)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be found.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened: you are not allowed to read it.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» n&apos;a pas pu être ouverte&#xa0;: vous n&apos;avez pas le droit de la lire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be shown as scenery.

JPEG, PNG, BMP and GIF pictures can be shown.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une image qui peut servir de décor.

Les images JPEG, PNG, BMP et GIF peuvent être affichées.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: part of it is missing.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» est endommagée&#xa0;: une partie manque.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown as scenery%2.

Pictures of up to about 33 million pixels (%3) can be shown.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» est trop grande pour servir de décor%2.

Les images d&apos;environ 33 millions de pixels au plus (%3) peuvent être affichées.</translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation> (%1 pixels)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is stored in too many passes to be shown quickly.

Saved again as an ordinary JPEG or as a PNG picture, it can be shown.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» est enregistrée en trop de passes pour être affichée rapidement.

Enregistrée de nouveau en JPEG ordinaire ou en PNG, elle pourra être affichée.</translation>
    </message>
    <message>
        <source>The name of the picture &quot;%1&quot; holds a line break, which the settings file cannot keep.

Rename the file and try again.</source>
        <translation>Le nom de l&apos;image «&#xa0;%1&#xa0;» contient un saut de ligne, que le fichier de réglages ne peut pas conserver.

Renommez le fichier et réessayez.</translation>
    </message>
    <message>
        <source>To add background scenes of your own, put pictures (JPEG, PNG, BMP or GIF) in your scenery folder:
%1
Each one is listed by its file name the next time you open this window.

You can make your own background scenes too!  To learn how, take a look at &quot;Frequently Asked Questions&quot; in Tarnwick Farkle&apos;s Help File (click on Help | Help from the main window.)</source>
        <translation>Pour ajouter vos propres décors, placez des images (JPEG, PNG, BMP ou GIF) dans votre dossier de décors&#xa0;:
%1
Chacune apparaîtra sous le nom de son fichier à la prochaine ouverture de cette fenêtre.

Vous pouvez aussi créer vos propres décors&#xa0;! Pour savoir comment, consultez «&#xa0;Questions fréquentes&#xa0;» dans l&apos;aide de Tarnwick Farkle (menu Aide | Aide… de la fenêtre principale).</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>No program for opening folders (%1) could be started.</source>
        <translation>Aucun programme d&apos;ouverture de dossiers (%1) n&apos;a pu être lancé.</translation>
    </message>
    <message>
        <source>The program for opening folders (%1) stopped before it was done.</source>
        <translation>Le programme d&apos;ouverture de dossiers (%1) s&apos;est arrêté avant d&apos;avoir terminé.</translation>
    </message>
    <message>
        <source>The program for opening folders (%1) failed (exit status %2).</source>
        <translation>Le programme d&apos;ouverture de dossiers (%1) a échoué (code de sortie %2).</translation>
    </message>
    <message>
        <source>Your scenery folder could not be opened:
%1

%2  Open it with your file manager; you can copy its name from here.</source>
        <translation>Votre dossier de décors n&apos;a pas pu être ouvert&#xa0;:
%1

%2 Ouvrez-le avec votre gestionnaire de fichiers&#xa0;; vous pouvez copier son nom ici.</translation>
    </message>
</context>
<context>
    <name>frmScorePad</name>
    <message>
        <source> Score Pad</source>
        <translation> Feuille de marque</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>(Playing to %1)</source>
        <translation>(Partie en %1)</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Partie en %1</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>No games recorded yet.</source>
        <translation>Aucune partie enregistrée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Statistics</source>
        <translation>Statistiques de Tarnwick Farkle</translation>
    </message>
    <message>
        <source>The record of your games cannot be read: %1.</source>
        <translation>L&apos;historique de vos parties ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>&amp;High scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>Game &amp;story</source>
        <translation>&amp;Déroulé d&apos;une partie</translation>
    </message>
    <message>
        <source>How &amp;you played</source>
        <translation>&amp;Votre jeu</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Writes the games and turns as CSV files into a folder</source>
        <translation>Écrit les parties et les tours en fichiers CSV dans un dossier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>there is no record of games to export</source>
        <translation>il n&apos;y a pas d&apos;historique des parties à exporter</translation>
    </message>
    <message>
        <source>Export the record as CSV files</source>
        <translation>Exporter l&apos;historique en fichiers CSV</translation>
    </message>
    <message>
        <source>Your games are in %1: games.csv, turns.csv and players.csv.</source>
        <translation>Vos parties sont dans %1&#xa0;: games.csv, turns.csv et players.csv.</translation>
    </message>
    <message>
        <source>Your games could not be exported: %1.</source>
        <translation>Vos parties n&apos;ont pas pu être exportées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Joué par</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Win share</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Mean final score</source>
        <translation>Score final moyen</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Meilleure partie</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Mean banked a turn</source>
        <translation>Moyenne encaissée par tour</translation>
    </message>
    <message>
        <source>Farkle share</source>
        <translation>Taux de Farkle</translation>
    </message>
    <message>
        <source>Hot dice</source>
        <translation>Dés brûlants</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonnée</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>inachevée</translation>
    </message>
    <message>
        <source>Game %1, %2: %3; %4</source>
        <translation>Partie %1, %2&#xa0;: %3&#xa0;; %4</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Games, wins and scores count the finished games; the turn figures count every turn on record. Each computer style is one player, whatever its seats were called.</source>
        <translation>Les parties, les victoires et les scores portent sur les parties terminées&#xa0;; les chiffres des tours portent sur tous les tours de l&apos;historique. Chaque style de l&apos;ordinateur compte comme un seul joueur, quel que soit le nom de ses places.</translation>
    </message>
    <message>
        <source>the computer</source>
        <translation>l&apos;ordinateur</translation>
    </message>
    <message>
        <source>a person</source>
        <translation>une personne</translation>
    </message>
    <message>
        <source>No game to %1 finished yet.</source>
        <translation>Aucune partie en %1 terminée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>High scores to %1</source>
        <translation>Meilleurs scores en %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Partie&#xa0;:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Banked points</source>
        <translation>Points encaissés</translation>
    </message>
    <message>
        <source>hollow: a Farkle</source>
        <translation>creux&#xa0;: un Farkle</translation>
    </message>
    <message>
        <source>Chart of the banked scores after each round</source>
        <translation>Graphique des scores encaissés après chaque manche</translation>
    </message>
    <message>
        <source>The arrow keys move along the rounds</source>
        <translation>Les flèches parcourent les manches</translation>
    </message>
    <message>
        <source>Scores after each round</source>
        <translation>Scores après chaque manche</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation>Per&amp;sonne&#xa0;:</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Costliest &amp;moments:</source>
        <translation>Moments les plus &amp;coûteux&#xa0;:</translation>
    </message>
    <message>
        <source>Costliest moments</source>
        <translation>Moments les plus coûteux</translation>
    </message>
    <message>
        <source>Only the computer played in this game: the coach weighs the choices of a person.</source>
        <translation>Seul l&apos;ordinateur a joué dans cette partie&#xa0;: l&apos;entraîneur évalue les choix d&apos;une personne.</translation>
    </message>
    <message>
        <source>No choice to weigh yet.</source>
        <translation>Aucun choix à évaluer pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Every choice was the best.</source>
        <translation>Chaque choix était le meilleur.</translation>
    </message>
    <message>
        <source>%1&apos;s play over the games: the share of the best play</source>
        <translation>Le jeu de %1 au fil des parties&#xa0;: la part du meilleur jeu</translation>
    </message>
    <message>
        <source>Chart of %1&apos;s play over the games</source>
        <translation>Graphique du jeu de %1 au fil des parties</translation>
    </message>
    <message>
        <source>%1&apos;s game %2, %3: %4% of the best play</source>
        <translation>Partie %2 de %1, %3&#xa0;: %4&#xa0;% du meilleur jeu</translation>
    </message>
    <message>
        <source>%1&apos;s game %2: no choice weighed</source>
        <translation>Partie %2 de %1&#xa0;: aucun choix évalué</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>computer, %1</source>
        <translation>ordinateur, %1</translation>
    </message>
    <message>
        <source>person</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace them?</source>
        <translation>%1 est déjà dans %2. Remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 are already in %2. Replace them?</source>
        <translation>%1 sont déjà dans %2. Remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>won by %1</source>
        <translation>gagnée par %1</translation>
    </message>
    <message>
        <source>%1 %2, no turn</source>
        <translation>%1 %2, pas de tour</translation>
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
