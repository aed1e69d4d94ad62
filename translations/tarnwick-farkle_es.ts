<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help pages could not be found. Tarnwick Farkle looks for them in:%1&lt;br&gt;&lt;br&gt;Installing the game again puts them back.</source>
        <translation>No se han encontrado las páginas de ayuda. Tarnwick Farkle las busca en:%1&lt;br&gt;&lt;br&gt;Si vuelves a instalar el juego, volverán a estar.</translation>
    </message>
    <message>
        <source>The help folder &lt;code&gt;%1&lt;/code&gt; holds no help pages. Installing the game again puts them back.</source>
        <translation>La carpeta de ayuda &lt;code&gt;%1&lt;/code&gt; no contiene ninguna página de ayuda. Si vuelves a instalar el juego, volverán a estar.</translation>
    </message>
    <message>
        <source>The help page &lt;code&gt;%1&lt;/code&gt; could not be read.</source>
        <translation>No se ha podido leer la página de ayuda &lt;code&gt;%1&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help</source>
        <translation>Ayuda de Tarnwick Farkle</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help folder &lt;code&gt;%2&lt;/code&gt;. Installing the game again puts it back.</source>
        <translation>El tema de ayuda %1 no está en la carpeta de ayuda &lt;code&gt;%2&lt;/code&gt;. Si vuelves a instalar el juego, volverá a estar.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Help - %1</source>
        <translation>Ayuda de Tarnwick Farkle - %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Your disk quota is used up.</source>
        <translation>Se ha agotado tu cuota de disco.</translation>
    </message>
    <message>
        <source>The settings file would be larger than this system allows.</source>
        <translation>El archivo de configuración superaría el tamaño que permite este sistema.</translation>
    </message>
    <message>
        <source>You are not allowed to change the settings file or its folder.</source>
        <translation>No tienes permiso para modificar el archivo de configuración ni su carpeta.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder of the settings file is missing.</source>
        <translation>Falta la carpeta del archivo de configuración.</translation>
    </message>
    <message>
        <source>The disk reported an error.</source>
        <translation>El disco ha dado un error.</translation>
    </message>
    <message>
        <source>The settings file could not be written (%1).</source>
        <translation>No se ha podido escribir el archivo de configuración (%1).</translation>
    </message>
    <message>
        <source>You are not allowed to read the settings file.</source>
        <translation>No tienes permiso para leer el archivo de configuración.</translation>
    </message>
    <message>
        <source>The settings file is not a plain file.</source>
        <translation>El archivo de configuración no es un archivo normal.</translation>
    </message>
    <message>
        <source>The settings file is too large.</source>
        <translation>El archivo de configuración es demasiado grande.</translation>
    </message>
    <message>
        <source>The settings file could not be read (%1).</source>
        <translation>No se ha podido leer el archivo de configuración (%1).</translation>
    </message>
    <message>
        <source>The game tried to store a setting under a name it cannot have.</source>
        <translation>El juego ha intentado guardar una opción con un nombre que no puede tener.</translation>
    </message>
    <message>
        <source>The text to be saved holds a line break, which the settings file cannot hold.</source>
        <translation>El texto que se iba a guardar contiene un salto de línea, y el archivo de configuración no puede contenerlo.</translation>
    </message>
    <message>
        <source>No settings file was named.</source>
        <translation>No se ha indicado ningún archivo de configuración.</translation>
    </message>
    <message>
        <source> The game leaves it as it is, so as not to lose what it holds.</source>
        <translation> El juego lo deja tal cual para no perder lo que contiene.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Press &quot;F2&quot; to start a game.</source>
        <translation>Pulsa «F2» para empezar una partida.</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Tira los dados.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Tira los dados. (Deshacer)</translation>
    </message>
    <message>
        <source>Rolling...</source>
        <translation>Tirando...</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Aparta dados.</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Aparta dados. (Deshacer)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Pasa los dados. (Deshacer)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Aparta dados o pásalos.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Aparta dados o pásalos. (Deshacer)</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Todos los dados puntúan: debes tirar.</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Tira o pasa los dados.</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Tira o pasa los dados. (Deshacer)</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Aparta dados o tira.</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Aparta dados o tira. (Deshacer)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Tira, aparta o pasa los dados.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Tira, aparta o pásalos. (Deshacer)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE!!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <extracomment>The Farkle&apos;s marquee: the text after &quot; - &quot; is written out a letter at a time.</extracomment>
        <translation>FARKLE - Pasando los dados</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE - Pasando los dados.</translation>
    </message>
    <message>
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %2 points.</source>
        <translation>%1 ha cerrado.  Todos los demás tienen un turno más para intentar superar %2 puntos.</translation>
    </message>
    <message>
        <source>NumDiceUp = %1<byte value="xd"/>
This Shouldn&apos;t Happen.</source>
        <translation>NumDiceUp = %1<byte value="xd"/>
Esto no debería pasar.</translation>
    </message>
    <message>
        <source>Msg 519 -- Please contact Tarnwick Software Tech Support.</source>
        <translation>Msg 519 -- Ponte en contacto con el servicio técnico de Tarnwick Software.</translation>
    </message>
    <message>
        <source>How Many Games (10 or 20) ???</source>
        <translation>¿¿¿Cuántas partidas (10 o 20)???</translation>
    </message>
    <message>
        <source>Normal&apos;s Position (0-4) ???</source>
        <translation>¿¿¿Posición de Normal (0-4)???</translation>
    </message>
    <message>
        <source>Play to 5000 or 10000 ???</source>
        <translation>¿¿¿Jugar a 5000 o a 10000???</translation>
    </message>
    <message>
        <source>Test Run Complete.<byte value="xd"/>
<byte value="xd"/>
Player		# Wins<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Exiting...</source>
        <extracomment>%1: a line per player, its name, two tabs and its wins.</extracomment>
        <translation>Prueba terminada.<byte value="xd"/>
<byte value="xd"/>
Jugador		# Victorias<byte value="xd"/>
---------		-----------<byte value="xd"/>
%1<byte value="xd"/>
Saliendo...</translation>
    </message>
    <message numerus="yes">
        <source>Set aside %1 and roll %n dice</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;.</extracomment>
        <translation>
            <numerusform>Aparta %1 y tira %n dado</numerusform>
            <numerusform>Aparta %1 y tira %n dados</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside %1 and bank %2</source>
        <extracomment>%1: the dice, as &quot;the 1&quot;, &quot;the three 4s&quot;, &quot;1, 5, 5&quot; or &quot;every die&quot;; %2: points.</extracomment>
        <translation>Aparta %1 y anota %2</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Anota %1</translation>
    </message>
    <message numerus="yes">
        <source>Roll %n dice</source>
        <translation>
            <numerusform>Tira %n dado</numerusform>
            <numerusform>Tira %n dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You need %1 more to win: roll %n dice</source>
        <translation>
            <numerusform>Te faltan %1 para ganar: tira %n dado</numerusform>
            <numerusform>Te faltan %1 para ganar: tira %n dados</numerusform>
        </translation>
    </message>
    <message>
        <source>every die</source>
        <translation>todos los dados</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>el %1</translation>
    </message>
    <message>
        <source>the straight</source>
        <translation>la escalera</translation>
    </message>
    <message>
        <source>the three pairs</source>
        <translation>las tres parejas</translation>
    </message>
    <message>
        <source>the three %1s</source>
        <translation>los tres %1</translation>
    </message>
    <message>
        <source>the four %1s</source>
        <translation>los cuatro %1</translation>
    </message>
    <message>
        <source>the five %1s</source>
        <translation>los cinco %1</translation>
    </message>
    <message>
        <source>the six %1s</source>
        <translation>los seis %1</translation>
    </message>
    <message>
        <source>Turn %1: you %2; %3 was worth %4</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4: how much more it was worth.</extracomment>
        <translation>Turno %1: %2; %3 valía %4</translation>
    </message>
    <message>
        <source>Turn %1, the last round: you %2; %3 had a %4 chance to win, not %5</source>
        <extracomment>%1: the turn; %2: what the player did; %3: the best move; %4, %5: chances to win.</extracomment>
        <translation>Turno %1, última ronda: %2; %3 daba un %4 de probabilidad de ganar, no un %5</translation>
    </message>
    <message numerus="yes">
        <source>banked %1 with %n dice left</source>
        <translation>
            <numerusform>anotaste %1 con %n dado por tirar</numerusform>
            <numerusform>anotaste %1 con %n dados por tirar</numerusform>
        </translation>
    </message>
    <message>
        <source>kept %1 and banked %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot; or &quot;three 2s&quot;.</extracomment>
        <translation>te quedaste con %1 y anotaste %2</translation>
    </message>
    <message numerus="yes">
        <source>rolled %n dice with %1 in the turn</source>
        <translation>
            <numerusform>tiraste %n dado con %1 en el turno</numerusform>
            <numerusform>tiraste %n dados con %1 en el turno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kept %1 and rolled %n dice</source>
        <translation>
            <numerusform>te quedaste con %1 y tiraste %n dado</numerusform>
            <numerusform>te quedaste con %1 y tiraste %n dados</numerusform>
        </translation>
    </message>
    <message>
        <source>banking</source>
        <translation>anotar</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>tirar</translation>
    </message>
    <message>
        <source>banking %1</source>
        <translation>anotar %1</translation>
    </message>
    <message numerus="yes">
        <source>rolling %n dice</source>
        <translation>
            <numerusform>tirar %n dado</numerusform>
            <numerusform>tirar %n dados</numerusform>
        </translation>
    </message>
    <message>
        <source>keeping %1 and %2</source>
        <extracomment>%1: the dice, as &quot;a 1 and a 5&quot;; %2: &quot;banking 350&quot; or &quot;rolling 4 dice&quot;.</extracomment>
        <translation>quedarte con %1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln points more</source>
        <translation>
            <numerusform>%Ln punto más</numerusform>
            <numerusform>%Ln puntos más</numerusform>
        </translation>
    </message>
    <message>
        <source>less than a point more</source>
        <translation>menos de un punto más</translation>
    </message>
    <message>
        <source>%1: %2% of the best play, %3.</source>
        <extracomment>%1: &quot;31 of 34 choices were the best&quot;; %2: a percentage; %3: the points given away.</extracomment>
        <translation>%1: %2&#xa0;% del juego óptimo, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n choices were the best</source>
        <translation>
            <numerusform>%1 de %n decisión acertada</numerusform>
            <numerusform>%1 de %n decisiones acertadas</numerusform>
        </translation>
    </message>
    <message>
        <source>No choice to weigh outside the last round.</source>
        <translation>No hay decisiones que valorar fuera de la última ronda.</translation>
    </message>
    <message>
        <source>In the last round, %1: a %2 chance to win given up.</source>
        <extracomment>%1: &quot;1 of 2 choices was the best&quot;; %2: a percentage.</extracomment>
        <translation>En la última ronda, %1: dejaste escapar un %2 de probabilidad de ganar.</translation>
    </message>
    <message>
        <source>no points given away</source>
        <translation>ningún punto regalado</translation>
    </message>
    <message>
        <source>less than a point given away</source>
        <translation>menos de un punto regalado</translation>
    </message>
    <message numerus="yes">
        <source>%Ln points given away</source>
        <translation>
            <numerusform>%Ln punto regalado</numerusform>
            <numerusform>%Ln puntos regalados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>those dice</source>
        <translation>esos dados</translation>
    </message>
    <message>
        <source>a %1</source>
        <extracomment>%1: a face of a die, 1 to 6.</extracomment>
        <translation>un %1</translation>
    </message>
    <message>
        <source>two %1s</source>
        <translation>dos %1</translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation>tres %1</translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation>cuatro %1</translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation>cinco %1</translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation>seis %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of dice.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of dice: the first, and the rest.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your games could not be recorded: %1.</source>
        <extracomment>%1: why, as &quot;the disk is full&quot;.</extracomment>
        <translation>No se han podido registrar tus partidas: %1.</translation>
    </message>
    <message>
        <source>The record of your games, %1, could not be read: %2. It was moved aside to %3, and a new record of your games was started.</source>
        <extracomment>%1: the record&apos;s file; %2: why, as &quot;it is damaged&quot;; %3: where it went.</extracomment>
        <translation>No se ha podido leer el historial de tus partidas, %1: %2. Se ha movido a %3 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>your share of the disk is used up</source>
        <translation>se ha agotado tu cuota de disco</translation>
    </message>
    <message>
        <source>you are not allowed to write in %1</source>
        <translation>no tienes permiso para escribir en %1</translation>
    </message>
    <message>
        <source>the disk holding %1 is read-only</source>
        <translation>el disco que contiene %1 es de solo lectura</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>el archivo superaría el tamaño que permite este sistema</translation>
    </message>
    <message>
        <source>a file stands where the folder %1 should be</source>
        <translation>hay un archivo donde debería estar la carpeta %1</translation>
    </message>
    <message>
        <source>the path %1 cannot be used</source>
        <translation>la ruta %1 no se puede usar</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>el disco ha dado un error</translation>
    </message>
    <message>
        <source>the system reported error %1 for %2</source>
        <translation>el sistema ha dado el error %1 con %2</translation>
    </message>
    <message>
        <source>another program kept %1 busy</source>
        <translation>otro programa mantenía ocupado %1</translation>
    </message>
    <message>
        <source>you are not allowed to change %1</source>
        <translation>no tienes permiso para modificar %1</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>no se ha podido abrir %1</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 está dañado</translation>
    </message>
    <message>
        <source>the computer ran out of memory</source>
        <translation>el ordenador se ha quedado sin memoria</translation>
    </message>
    <message>
        <source>the game reported a turn the record cannot hold</source>
        <translation>el juego ha comunicado un turno que el historial no puede guardar</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>la base de datos ha respondido «%1»</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in</source>
        <translation>no hay ninguna carpeta personal donde guardarlas</translation>
    </message>
    <message>
        <source>only its log files were there</source>
        <translation>solo estaban sus archivos de registro de cambios</translation>
    </message>
    <message>
        <source>it is a database of another program</source>
        <translation>es una base de datos de otro programa</translation>
    </message>
    <message>
        <source>its tables are missing</source>
        <translation>le faltan las tablas</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>no es una base de datos</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle, and is left as it is</source>
        <translation>%1 lo escribió una versión más reciente de Tarnwick Farkle y se deja tal cual</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and could not be moved aside: %3</source>
        <extracomment>%1: the record&apos;s file; %2: why it cannot be read; %3: why it could not be moved.</extracomment>
        <translation>%1 no se puede leer (%2) y no se ha podido mover a otro sitio: %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file, and is left as it is</source>
        <translation>%1 es una carpeta, no un archivo, y se deja tal cual</translation>
    </message>
    <message>
        <source>%1 is not a plain file, and is left as it is</source>
        <translation>%1 no es un archivo normal y se deja tal cual</translation>
    </message>
    <message>
        <source>%1 kept changing while it was opened</source>
        <translation>%1 no dejaba de cambiar mientras se abría</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is no record of games</source>
        <translation>%1 no es un historial de partidas</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Tarnwick Farkle</source>
        <translation>%1 lo escribió una versión más reciente de Tarnwick Farkle</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>No se han podido guardar tus opciones.</translation>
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
        <translation>No se han podido leer tus opciones de %1

%2

El juego empieza con las opciones estándar y no guardará ninguna opción hasta que se vuelva a abrir, así que el archivo se queda tal cual.</translation>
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
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Held tray, die %1: empty</source>
        <translation>Bandeja de apartados, dado %1: vacío</translation>
    </message>
    <message>
        <source>Roll tray, die %1: empty</source>
        <translation>Bandeja de tirada, dado %1: vacío</translation>
    </message>
    <message>
        <source>Held tray, die %1: %2</source>
        <translation>Bandeja de apartados, dado %1: %2</translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2, scores</source>
        <translation>Bandeja de tirada, dado %1: %2, puntúa</translation>
    </message>
    <message>
        <source>Roll tray, die %1: %2</source>
        <translation>Bandeja de tirada, dado %1: %2</translation>
    </message>
    <message>
        <source>a straight</source>
        <translation>una escalera</translation>
    </message>
    <message>
        <source>three pairs</source>
        <translation>tres parejas</translation>
    </message>
    <message>
        <source>three %1s</source>
        <translation>tres %1</translation>
    </message>
    <message>
        <source>four %1s</source>
        <translation>cuatro %1</translation>
    </message>
    <message>
        <source>five %1s</source>
        <translation>cinco %1</translation>
    </message>
    <message>
        <source>six %1s</source>
        <translation>seis %1</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Two or more single dice of a face: &quot;1s&quot;, &quot;5s&quot;.</extracomment>
        <translation>los %1</translation>
    </message>
    <message>
        <source>Rolled %1; nothing scores</source>
        <translation>Has sacado %1; no puntúa nada</translation>
    </message>
    <message>
        <source>Rolled %1; %2 scores</source>
        <translation>Has sacado %1; puntúa %2</translation>
    </message>
    <message>
        <source>Rolled %1; %2 score</source>
        <translation>Has sacado %1; puntúan %2</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; nothing scores</source>
        <translation>%1 sigue tirando: %2; no puntúa nada</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 scores</source>
        <translation>%1 sigue tirando: %2; puntúa %3</translation>
    </message>
    <message>
        <source>%1 rolls on: %2; %3 score</source>
        <translation>%1 sigue tirando: %2; puntúan %3</translation>
    </message>
    <message>
        <source>%1 rolled %2; nothing scores</source>
        <translation>%1 ha sacado %2; no puntúa nada</translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 scores</source>
        <translation>%1 ha sacado %2; puntúa %3</translation>
    </message>
    <message>
        <source>%1 rolled %2; %3 score</source>
        <translation>%1 ha sacado %2; puntúan %3</translation>
    </message>
    <message>
        <source>Nothing set aside</source>
        <translation>Nada apartado</translation>
    </message>
    <message>
        <source>Set aside: %1</source>
        <translation>Apartados: %1</translation>
    </message>
    <message>
        <source>Score this Turn: %1</source>
        <translation>Puntos del turno: %1</translation>
    </message>
    <message>
        <source>Current Player: none</source>
        <translation>Jugador actual: ninguno</translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name, computer player</source>
        <translation>Jugador actual: puesto %1, sin nombre, jugador del ordenador</translation>
    </message>
    <message>
        <source>Current Player: seat %1, no name</source>
        <translation>Jugador actual: puesto %1, sin nombre</translation>
    </message>
    <message>
        <source>Current Player: %1, computer player</source>
        <translation>Jugador actual: %1, jugador del ordenador</translation>
    </message>
    <message>
        <source>Current Player: %1</source>
        <translation>Jugador actual: %1</translation>
    </message>
    <message>
        <source>Seat %1, no name</source>
        <translation>Puesto %1, sin nombre</translation>
    </message>
    <message>
        <source>%1, %2 points, computer player, current player</source>
        <translation>%1, %2 puntos, jugador del ordenador, jugador actual</translation>
    </message>
    <message>
        <source>%1, %2 points, computer player</source>
        <translation>%1, %2 puntos, jugador del ordenador</translation>
    </message>
    <message>
        <source>%1, %2 points, current player</source>
        <translation>%1, %2 puntos, jugador actual</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 puntos</translation>
    </message>
    <message>
        <source>Farkle Champion: no name</source>
        <translation>Campeón de Farkle: sin nombre</translation>
    </message>
    <message>
        <source>Farkle Champion: %1</source>
        <translation>Campeón de Farkle: %1</translation>
    </message>
    <message>
        <source>%1, link</source>
        <translation>%1, enlace</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>Set aside %1. %2</source>
        <translation>Apartado: %1. %2</translation>
    </message>
    <message>
        <source>%1 set aside %2. %3</source>
        <translation>%1 aparta %2. %3</translation>
    </message>
    <message>
        <source>Taken back %1. %2</source>
        <translation>Devuelto: %1. %2</translation>
    </message>
    <message>
        <source>%1 banks %2 points: %3 in all</source>
        <translation>%1 anota %2 puntos: %3 en total</translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, and farkled: no points</source>
        <translation>
            <numerusform>%1 ha tirado %n vez y ha terminado en Farkle: sin puntos</numerusform>
            <numerusform>%1 ha tirado %n veces y ha terminado en Farkle: sin puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2, and farkled: no points</source>
        <translation>
            <numerusform>%1 ha tirado %n vez, ha apartado %2 y ha terminado en Farkle: sin puntos</numerusform>
            <numerusform>%1 ha tirado %n veces, ha apartado %2 y ha terminado en Farkle: sin puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times and banked %2 points: %3 in all</source>
        <translation>
            <numerusform>%1 ha tirado %n vez y ha anotado %2 puntos: %3 en total</numerusform>
            <numerusform>%1 ha tirado %n veces y ha anotado %2 puntos: %3 en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rolled %n times, set aside %2 and banked %3 points: %4 in all</source>
        <translation>
            <numerusform>%1 ha tirado %n vez, ha apartado %2 y ha anotado %3 puntos: %4 en total</numerusform>
            <numerusform>%1 ha tirado %n veces, ha apartado %2 y ha anotado %3 puntos: %4 en total</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has gone out with %2 points. Last Roll: everybody else gets one more turn</source>
        <translation>%1 ha cerrado con %2 puntos. Última ronda: todos los demás tienen un turno más</translation>
    </message>
    <message>
        <source>%1. Final scores: %2</source>
        <extracomment>%1: &quot;Farkle Champion: &lt;name&gt;&quot;; %2: the scores, &quot;&lt;name&gt;, &lt;points&gt; points&quot;, split by &quot;; &quot;.</extracomment>
        <translation>%1. Puntuaciones finales: %2</translation>
    </message>
    <message>
        <source>No roll: no game. Press F2 to start a game</source>
        <translation>No se puede tirar: no hay partida. Pulsa F2 para empezar una partida</translation>
    </message>
    <message>
        <source>No roll: it is %1&apos;s turn</source>
        <translation>No se puede tirar: es el turno de %1</translation>
    </message>
    <message>
        <source>No roll: every die left scores, set them all aside first</source>
        <translation>No se puede tirar: todos los dados que quedan puntúan, apártalos todos primero</translation>
    </message>
    <message>
        <source>No roll: every die scores, set them all aside first</source>
        <translation>No se puede tirar: todos los dados puntúan, apártalos todos primero</translation>
    </message>
    <message>
        <source>No roll: set aside at least one scoring die first</source>
        <translation>No se puede tirar: aparta primero al menos un dado que puntúe</translation>
    </message>
    <message>
        <source>No pass: no game. Press F2 to start a game</source>
        <translation>No se puede pasar: no hay partida. Pulsa F2 para empezar una partida</translation>
    </message>
    <message>
        <source>No pass: it is %1&apos;s turn</source>
        <translation>No se puede pasar: es el turno de %1</translation>
    </message>
    <message>
        <source>No pass: nothing to bank yet, roll the dice</source>
        <translation>No se puede pasar: aún no hay nada que anotar, tira los dados</translation>
    </message>
    <message>
        <source>No pass: all six dice are set aside, you must roll them again</source>
        <translation>No se puede pasar: los seis dados están apartados, tienes que volver a tirarlos</translation>
    </message>
    <message>
        <source>No pass: you need 500 points in this turn to bank your first points, and this turn has %1</source>
        <translation>No se puede pasar: necesitas 500 puntos en este turno para anotar tus primeros puntos, y este turno tiene %1</translation>
    </message>
    <message>
        <source>No pass: every die left scores, set them all aside first</source>
        <translation>No se puede pasar: todos los dados que quedan puntúan, apártalos todos primero</translation>
    </message>
    <message>
        <source>No pass: every die scores, set them all aside first</source>
        <translation>No se puede pasar: todos los dados puntúan, apártalos todos primero</translation>
    </message>
    <message>
        <source>No pass: set aside at least one scoring die first</source>
        <translation>No se puede pasar: aparta primero al menos un dado que puntúe</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Error %1:  Please contact Tarnwick Software.</source>
        <translation>Error %1:  Ponte en contacto con Tarnwick Software.</translation>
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
        <translation>Prudente</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Temerario</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>A weary die limped into the doctor&apos;s surgery, worn down at every corner.</source>
        <translation>Un dado agotado entró cojeando en la consulta del médico, con todas las esquinas gastadas.</translation>
    </message>
    <message>
        <source>&quot;Doctor,&quot; it groaned, &quot;every night I&apos;m shaken up, thrown across a table and left lying there, and the next night it all starts again. I can&apos;t go on like this.&quot;</source>
        <translation>«Doctor —se quejó—, todas las noches me agitan, me lanzan por una mesa y me dejan ahí tirado, y a la noche siguiente vuelta a empezar. No puedo seguir así.»</translation>
    </message>
    <message>
        <source>The doctor looked it over, counted its spots twice and put down the stethoscope. &quot;Nothing is broken. What you need is a new way of looking at things.&quot;</source>
        <translation>El médico lo examinó, le contó los puntos dos veces y dejó el estetoscopio. «No tiene nada roto. Lo que necesita es ver las cosas desde otro ángulo.»</translation>
    </message>
    <message>
        <source>&quot;Try taking it one face at a time.&quot;</source>
        <translation>«Y ya sabe: a mal tiempo, buena cara.»</translation>
    </message>
    <message>
        <source>MIT License: free to share.</source>
        <translation>Licencia MIT: de libre uso.</translation>
    </message>
    <message>
        <source>No warranty of any kind.</source>
        <translation>Sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source> About Tarnwick Farkle</source>
        <translation> Acerca de Tarnwick Farkle</translation>
    </message>
    <message>
        <source>Blue die showing five</source>
        <translation>Dado azul que muestra un cinco</translation>
    </message>
    <message>
        <source>Plays a sound</source>
        <translation>Reproduce un sonido</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>correo</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Abre la web del fabricante</translation>
    </message>
    <message>
        <source>Writes a mail to the maker&apos;s support address</source>
        <translation>Escribe un correo a la dirección de asistencia del fabricante</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Ver contrato de licencia</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info</source>
        <translation>Info. &amp;sistema</translation>
    </message>
    <message>
        <source>Opens the licence in the help window</source>
        <translation>Abre la licencia en la ventana de ayuda</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Starts a program that describes this computer</source>
        <translation>Abre un programa que describe este ordenador</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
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
        <translation> ¡¡¡Enhorabuena!!!</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Trofeo</translation>
    </message>
    <message>
        <source>Farkle Champion</source>
        <translation>Campeón de Farkle</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Grabando...</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Play Again ???</source>
        <translation>¿¿¿Jugar otra vez???</translation>
    </message>
    <message>
        <source>So ???</source>
        <translation>¿¿¿Y bien???</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Roll tray</source>
        <translation>Bandeja de tirada</translation>
    </message>
    <message>
        <source>Held tray</source>
        <translation>Bandeja de apartados</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>The dice left of it were set aside before the last roll</source>
        <translation>Los dados a su izquierda se apartaron antes de la última tirada</translation>
    </message>
    <message>
        <source>Scoring mark over die %1</source>
        <translation>Marca de puntuación sobre el dado %1</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Throws the dice in the roll tray (key R)</source>
        <translation>Lanza los dados de la bandeja de tirada (tecla R)</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Banks the points of this turn and hands on the dice (key P)</source>
        <translation>Anota los puntos de este turno y pasa los dados (tecla P)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Dice colour, sound, computer speed, sorting and marking</source>
        <translation>Color de los dados, sonido, velocidad del ordenador, orden y marcas</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Decorado</translation>
    </message>
    <message>
        <source>The picture behind the table</source>
        <translation>La imagen que hay detrás de la mesa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leaves the game</source>
        <translation>Sale del juego</translation>
    </message>
    <message>
        <source>(Last Roll)</source>
        <translation>(Última ronda)</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Jugador actual:</translation>
    </message>
    <message>
        <source>Score this Turn:</source>
        <translation>Puntos del turno:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game   (F2)</source>
        <translation>&amp;Nueva partida   (F2)</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Reanudar partida</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;Scenery...</source>
        <translation>&amp;Decorado...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Ayuda...</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick Farkle...</source>
        <translation>Acerca &amp;de Tarnwick Farkle...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>¿Seguro que quieres abandonar la partida actual?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>¿Abandonar?</translation>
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
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source> Start New Game</source>
        <translation> Nueva partida</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Número de jugadores:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Play to 5000</source>
        <translation>Jugar a 5000</translation>
    </message>
    <message>
        <source>Play to 10000</source>
        <translation>Jugar a 10.000</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Starts the game</source>
        <translation>Empieza la partida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>¿Juega el ordenador?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Estilo de juego</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer player</source>
        <translation>El jugador %1 lo juega el ordenador</translation>
    </message>
    <message>
        <source>Computer style of player %1</source>
        <translation>Estilo del ordenador del jugador %1</translation>
    </message>
    <message>
        <source>Enter Test Mode ?</source>
        <translation>¿Entrar en el modo de prueba?</translation>
    </message>
    <message>
        <source>Test Mode</source>
        <translation>Modo de prueba</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> Game Options</source>
        <translation> Opciones del juego</translation>
    </message>
    <message>
        <source>Dice Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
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
        <translation>Color de los dados</translation>
    </message>
    <message>
        <source>Preview, die %1: %2</source>
        <translation>Vista previa, dado %1: %2</translation>
    </message>
    <message>
        <source>Preview of the dice</source>
        <translation>Vista previa de los dados</translation>
    </message>
    <message>
        <source>Computer Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Ridícula</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Varios:</translation>
    </message>
    <message>
        <source>Sort Dice Ascending</source>
        <translation>Ordenar dados</translation>
    </message>
    <message>
        <source>Mark &quot;Scoring&quot; Dice</source>
        <translation>Marcar dados que puntúan</translation>
    </message>
    <message>
        <source>(&quot;Backspace&quot; = Restore Original Settings)</source>
        <translation>(«Retroceso» = opciones originales)</translation>
    </message>
    <message>
        <source>Sound Effects:</source>
        <translation>Efectos de sonido:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Make Default</source>
        <translation> Guardar</translation>
    </message>
    <message>
        <source>Uses these choices from now on, until the game ends</source>
        <translation>Aplica estas opciones desde ahora hasta que se cierre el juego</translation>
    </message>
    <message>
        <source>Forgets these choices</source>
        <translation>Descarta estas opciones</translation>
    </message>
    <message>
        <source>Keeps these choices for the next start</source>
        <translation>Guarda estas opciones para la próxima vez que se abra el juego</translation>
    </message>
    <message>
        <source>The %1 dice</source>
        <translation>El juego de dados %1</translation>
    </message>
    <message>
        <source>Original Settings Restored.</source>
        <translation>Opciones originales restauradas.</translation>
    </message>
    <message>
        <source>Current Settings Saved.</source>
        <translation>Opciones actuales guardadas.</translation>
    </message>
</context>
<context>
    <name>frmScenery</name>
    <message>
        <source>Scenery</source>
        <translation>Decorado</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxia</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océano</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>(No Scenery)</source>
        <translation>(Sin decorado)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>Puts the chosen picture behind the table</source>
        <translation>Pone la imagen elegida detrás de la mesa</translation>
    </message>
    <message>
        <source>Keeps the table as it is</source>
        <translation>Deja la mesa como está</translation>
    </message>
    <message>
        <source>Where to put pictures of your own</source>
        <translation>Dónde poner tus propias imágenes</translation>
    </message>
    <message>
        <source>(Not Found)</source>
        <translation>(No encontrada)</translation>
    </message>
    <message>
        <source>(Cannot Open)</source>
        <translation>(No se puede abrir)</translation>
    </message>
    <message>
        <source>(Not a Picture)</source>
        <translation>(No es una imagen)</translation>
    </message>
    <message>
        <source>(Damaged)</source>
        <translation>(Dañada)</translation>
    </message>
    <message>
        <source>(Too Large)</source>
        <translation>(Demasiado grande)</translation>
    </message>
    <message>
        <source>(Too Complex)</source>
        <translation>(Demasiado compleja)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be found.</source>
        <translation>No se ha encontrado la imagen «%1».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened: you are not allowed to read it.</source>
        <translation>No se ha podido abrir la imagen «%1»: no tienes permiso para leerla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be shown as scenery.

JPEG, PNG, BMP and GIF pictures can be shown.</source>
        <translation>«%1» no es una imagen que se pueda mostrar como decorado.

Se pueden mostrar imágenes JPEG, PNG, BMP y GIF.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged: part of it is missing.</source>
        <translation>La imagen «%1» está dañada: le falta una parte.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be shown as scenery%2.

Pictures of up to about 33 million pixels (%3) can be shown.</source>
        <translation>La imagen «%1» es demasiado grande para mostrarla como decorado%2.

Se pueden mostrar imágenes de hasta unos 33 millones de píxeles (%3).</translation>
    </message>
    <message>
        <source> (%1 pixels)</source>
        <translation> (%1 píxeles)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is stored in too many passes to be shown quickly.

Saved again as an ordinary JPEG or as a PNG picture, it can be shown.</source>
        <translation>La imagen «%1» está guardada en demasiadas pasadas para mostrarla con rapidez.

Si se vuelve a guardar como JPEG normal o como imagen PNG, se podrá mostrar.</translation>
    </message>
    <message>
        <source>The name of the picture &quot;%1&quot; holds a line break, which the settings file cannot keep.

Rename the file and try again.</source>
        <translation>El nombre de la imagen «%1» contiene un salto de línea, que el archivo de configuración no puede guardar.

Cámbiale el nombre al archivo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>To add background scenes of your own, put pictures (JPEG, PNG, BMP or GIF) in your scenery folder:
%1
Each one is listed by its file name the next time you open this window.

You can make your own background scenes too!  To learn how, take a look at &quot;Frequently Asked Questions&quot; in Tarnwick Farkle&apos;s Help File (click on Help | Help from the main window.)</source>
        <translation>Para añadir tus propias escenas de fondo, pon imágenes (JPEG, PNG, BMP o GIF) en tu carpeta de decorados:
%1
Cada una aparecerá en la lista con su nombre de archivo la próxima vez que abras esta ventana.

¡También puedes crear tus propias escenas de fondo!  Para saber cómo, consulta «Preguntas frecuentes» en la ayuda de Tarnwick Farkle (haz clic en Ayuda | Ayuda en la ventana principal).</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>No program for opening folders (%1) could be started.</source>
        <translation>No se ha podido iniciar ningún programa para abrir carpetas (%1).</translation>
    </message>
    <message>
        <source>The program for opening folders (%1) stopped before it was done.</source>
        <translation>El programa para abrir carpetas (%1) se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>The program for opening folders (%1) failed (exit status %2).</source>
        <translation>El programa para abrir carpetas (%1) ha fallado (código de salida %2).</translation>
    </message>
    <message>
        <source>Your scenery folder could not be opened:
%1

%2  Open it with your file manager; you can copy its name from here.</source>
        <translation>No se ha podido abrir tu carpeta de decorados:
%1

%2  Ábrela con tu gestor de archivos; puedes copiar su nombre desde aquí.</translation>
    </message>
</context>
<context>
    <name>frmScorePad</name>
    <message>
        <source> Score Pad</source>
        <translation> Marcador</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>(Playing to %1)</source>
        <translation>(Jugando a %1)</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Jugando a %1</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>No games recorded yet.</source>
        <translation>Aún no hay partidas registradas.</translation>
    </message>
    <message>
        <source>Tarnwick Farkle Statistics</source>
        <translation>Estadísticas de Tarnwick Farkle</translation>
    </message>
    <message>
        <source>The record of your games cannot be read: %1.</source>
        <translation>No se puede leer el historial de tus partidas: %1.</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>&amp;High scores</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>Game &amp;story</source>
        <translation>&amp;Desarrollo</translation>
    </message>
    <message>
        <source>How &amp;you played</source>
        <translation>Cómo has ju&amp;gado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Writes the games and turns as CSV files into a folder</source>
        <translation>Escribe las partidas y los turnos como archivos CSV en una carpeta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>there is no record of games to export</source>
        <translation>no hay ningún historial de partidas que exportar</translation>
    </message>
    <message>
        <source>Export the record as CSV files</source>
        <translation>Exportar el historial como archivos CSV</translation>
    </message>
    <message>
        <source>Your games are in %1: games.csv, turns.csv and players.csv.</source>
        <translation>Tus partidas están en %1: games.csv, turns.csv y players.csv.</translation>
    </message>
    <message>
        <source>Your games could not be exported: %1.</source>
        <translation>No se han podido exportar tus partidas: %1.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Jugado por</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Win share</source>
        <translation>% de victorias</translation>
    </message>
    <message>
        <source>Mean final score</source>
        <translation>Media final</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Mejor partida</translation>
    </message>
    <message>
        <source>Best turn</source>
        <translation>Mejor turno</translation>
    </message>
    <message>
        <source>Mean banked a turn</source>
        <translation>Media por turno</translation>
    </message>
    <message>
        <source>Farkle share</source>
        <translation>% de Farkles</translation>
    </message>
    <message>
        <source>Hot dice</source>
        <translation>Dados calientes</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonada</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>Game %1, %2: %3; %4</source>
        <translation>Partida %1, %2: %3; %4</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Games, wins and scores count the finished games; the turn figures count every turn on record. Each computer style is one player, whatever its seats were called.</source>
        <translation>Las partidas, las victorias y las puntuaciones cuentan las partidas terminadas; las cifras de turnos cuentan todos los turnos registrados. Cada estilo del ordenador es un jugador, se llamaran como se llamaran sus puestos.</translation>
    </message>
    <message>
        <source>the computer</source>
        <translation>el ordenador</translation>
    </message>
    <message>
        <source>a person</source>
        <translation>una persona</translation>
    </message>
    <message>
        <source>No game to %1 finished yet.</source>
        <translation>Aún no ha terminado ninguna partida a %1.</translation>
    </message>
    <message>
        <source>High scores to %1</source>
        <translation>Récords a %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Partida:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Banked points</source>
        <translation>Puntos anotados</translation>
    </message>
    <message>
        <source>hollow: a Farkle</source>
        <translation>hueco: un Farkle</translation>
    </message>
    <message>
        <source>Chart of the banked scores after each round</source>
        <translation>Gráfico de las puntuaciones anotadas después de cada ronda</translation>
    </message>
    <message>
        <source>The arrow keys move along the rounds</source>
        <translation>Las flechas recorren las rondas</translation>
    </message>
    <message>
        <source>Scores after each round</source>
        <translation>Puntuaciones después de cada ronda</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Pe&amp;rson:</source>
        <translation>Per&amp;sona:</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Costliest &amp;moments:</source>
        <translation>&amp;Momentos más caros:</translation>
    </message>
    <message>
        <source>Costliest moments</source>
        <translation>Momentos más caros</translation>
    </message>
    <message>
        <source>Only the computer played in this game: the coach weighs the choices of a person.</source>
        <translation>En esta partida solo jugó el ordenador: el entrenador valora las decisiones de las personas.</translation>
    </message>
    <message>
        <source>No choice to weigh yet.</source>
        <translation>Todavía no hay decisiones que valorar.</translation>
    </message>
    <message>
        <source>Every choice was the best.</source>
        <translation>Todas las decisiones fueron las mejores.</translation>
    </message>
    <message>
        <source>%1&apos;s play over the games: the share of the best play</source>
        <translation>El juego de %1 a lo largo de las partidas: porcentaje del juego óptimo</translation>
    </message>
    <message>
        <source>Chart of %1&apos;s play over the games</source>
        <translation>Gráfico del juego de %1 a lo largo de las partidas</translation>
    </message>
    <message>
        <source>%1&apos;s game %2, %3: %4% of the best play</source>
        <translation>Partida %2 de %1, %3: %4&#xa0;% del juego óptimo</translation>
    </message>
    <message>
        <source>%1&apos;s game %2: no choice weighed</source>
        <translation>Partida %2 de %1: ninguna decisión valorada</translation>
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
        <translation>Meta %1</translation>
    </message>
    <message>
        <source>computer, %1</source>
        <translation>ordenador, %1</translation>
    </message>
    <message>
        <source>person</source>
        <translation>persona</translation>
    </message>
    <message>
        <source>%1 is already in %2. Replace them?</source>
        <translation>%1 ya está en %2. ¿Quieres sustituir el archivo?</translation>
    </message>
    <message>
        <source>%1 are already in %2. Replace them?</source>
        <translation>%1 ya están en %2. ¿Quieres sustituir los archivos?</translation>
    </message>
    <message>
        <source>won by %1</source>
        <translation>ganada por %1</translation>
    </message>
    <message>
        <source>%1 %2, no turn</source>
        <translation>%1 %2, sin turno</translation>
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
