<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CatalogueDownload</name>
    <message>
        <source>HTTP status %1</source>
        <translation>Estado HTTP %1</translation>
    </message>
    <message>
        <source>The response is not a news source catalogue</source>
        <translation>La respuesta no es un catálogo de fuentes de noticias</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>EntryStyleModel</name>
    <message>
        <source>The settings file names pictures in other folders; only plain file names beside it are used, so these are left out: %1.</source>
        <translation>El archivo de configuración nombra imágenes de otras carpetas; solo se usan nombres de archivo simples junto a él, así que estas se omiten: %1.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; could not be loaded.</source>
        <translation>No se pudo cargar la imagen de fondo «%1».</translation>
    </message>
    <message>
        <source>The button image &quot;%1&quot; could not be loaded.</source>
        <translation>No se pudo cargar la imagen del botón «%1».</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>«%1» no es un valor de color válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the colour range</source>
        <translation>«%1» está fuera del rango de colores</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>No se pudo crear «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir «%1»: %2</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>El documento supera los %1 bytes</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot;, which could not be read, as &quot;%2&quot;: %3. It was not written over.</source>
        <translation>No se pudo guardar una copia de «%1», que no se pudo leer, como «%2»: %3. No se sobrescribió.</translation>
    </message>
    <message>
        <source>it is not a Tickerine settings file.</source>
        <translation>no es un archivo de configuración de Tickerine.</translation>
    </message>
    <message>
        <source>another save into this folder has not ended</source>
        <translation>otro guardado en esta carpeta no ha terminado</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>the folder cannot be locked</source>
        <translation>no se puede bloquear la carpeta</translation>
    </message>
    <message>
        <source>Could not save into &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar en «%1»: %2</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>hay una carpeta en su lugar</translation>
    </message>
</context>
<context>
    <name>Fblog</name>
    <message>
        <source>Entry font: %1</source>
        <translation>Fuente de la entrada: %1</translation>
    </message>
    <message>
        <source>Tab or the arrow keys go from line to line; Space edits the line&apos;s font</source>
        <translation>Tab o las flechas pasan de línea en línea; Espacio edita la fuente de la línea</translation>
    </message>
</context>
<context>
    <name>FeedSnapshotProgress</name>
    <message>
        <source>Copying the news feeds for the web host...</source>
        <translation>Copiando los feeds para el alojamiento web...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Feed %1: %2 (%3)
</source>
        <translation>Feed %1: %2 (%3)
</translation>
    </message>
    <message>
        <source>These feeds lead to an address on a private network or on this computer:

%1
Copy them into the output set anyway? Choose Yes only if you know these addresses and want what they answer published on your web site.</source>
        <translation>Estos feeds llevan a una dirección de una red privada o de este equipo:

%1
¿Copiarlos de todos modos en los archivos de salida? Elija Sí solo si conoce estas direcciones y quiere publicar lo que responden en su sitio web.</translation>
    </message>
</context>
<context>
    <name>FeedSnapshots</name>
    <message>
        <source>its address %1 is on a private network or this computer</source>
        <translation>su dirección %1 está en una red privada o en este equipo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the transfer failed</source>
        <translation>la transferencia falló</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>estado HTTP %1</translation>
    </message>
    <message>
        <source>its character set &quot;%1&quot; is not known</source>
        <translation>su juego de caracteres «%1» es desconocido</translation>
    </message>
    <message>
        <source>it is not valid %1</source>
        <translation>su contenido no es %1 válido</translation>
    </message>
    <message>
        <source>the answer is not XML: it begins with &quot;%1&quot;</source>
        <translation>la respuesta no es XML: empieza por «%1»</translation>
    </message>
    <message>
        <source>the feed is not well-formed XML: %1 (line %2, column %3)</source>
        <translation>el feed no es XML bien formado: %1 (línea %2, columna %3)</translation>
    </message>
    <message>
        <source>the feed has no entries (no RSS item or Atom entry)</source>
        <translation>el feed no tiene entradas (ningún item RSS ni entrada Atom)</translation>
    </message>
    <message>
        <source>Feed %1 (%2) was not copied: %3.</source>
        <translation>El feed %1 (%2) no se copió: %3.</translation>
    </message>
</context>
<context>
    <name>Fmovie</name>
    <message>
        <source>Size %1 x %2</source>
        <translation>Tamaño %1 x %2</translation>
    </message>
</context>
<context>
    <name>MasterPasswordPrompt</name>
    <message>
        <source>Master password for the passwords saved in %1:</source>
        <translation>Contraseña maestra de las contraseñas guardadas en %1:</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>That master password is wrong. Master password for the passwords saved in %1:</source>
        <translation>Esa contraseña maestra no es correcta. Contraseña maestra de las contraseñas guardadas en %1:</translation>
    </message>
    <message>
        <source>Set Master Password</source>
        <translation>Establecer la contraseña maestra</translation>
    </message>
    <message>
        <source>Passwords you save will be kept encrypted with this master password in %1. It is asked for once each time Tickerine runs, and it cannot be recovered. Master password:</source>
        <translation>Las contraseñas que guarde se conservarán cifradas con esta contraseña maestra en %1. Se pide una vez cada vez que se inicia Tickerine y no se puede recuperar. Contraseña maestra:</translation>
    </message>
    <message>
        <source>Type the master password again:</source>
        <translation>Escriba de nuevo la contraseña maestra:</translation>
    </message>
    <message>
        <source>The two master passwords differ; nothing was set.</source>
        <translation>Las dos contraseñas maestras no coinciden; no se ha establecido nada.</translation>
    </message>
    <message>
        <source>The master password could not be set: %1 could not be written.</source>
        <translation>No se pudo establecer la contraseña maestra: no se pudo escribir %1.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered, so %1 are not saved on this computer: you are asked for them when you connect. Set a master password to keep them encrypted in %2.</source>
        <translation>Ningún llavero (Secret Service) respondió, así que %1 no se guardan en este equipo: se le piden al conectar. Establezca una contraseña maestra para conservarlas cifradas en %2.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2, which was not given, so you are asked for them when you connect.</source>
        <translation>Ningún llavero (Secret Service) respondió: %1 se conservan cifradas con su contraseña maestra en %2; no se ha introducido, así que se le piden al conectar.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2.</source>
        <translation>Ningún llavero (Secret Service) respondió: %1 se conservan cifradas con su contraseña maestra en %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n password(s) saved by an earlier version were kept in %1 in a form anyone with a copy of that file could read. No keyring answered and no master password was given, so they have been removed from the file. You will be asked for them when you connect; to keep them, set a master password and type them again.</source>
        <translation>
            <numerusform>%n contraseña guardada por una versión anterior se conservaba en %1 de una forma que cualquiera con una copia de ese archivo podía leer. Ningún llavero respondió y no se introdujo ninguna contraseña maestra, así que se ha quitado del archivo. Se le pedirá al conectar; para conservarla, establezca una contraseña maestra y vuelva a escribirla.</numerusform>
            <numerusform>%n contraseñas guardadas por una versión anterior se conservaban en %1 de una forma que cualquiera con una copia de ese archivo podía leer. Ningún llavero respondió y no se introdujo ninguna contraseña maestra, así que se han quitado del archivo. Se le pedirán al conectar; para conservarlas, establezca una contraseña maestra y vuelva a escribirlas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishSession</name>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>No se encontró el sitio. Compruebe que está conectado a Internet y que el nombre de host está bien escrito.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation>Error de inicio de sesión: el nombre de usuario o la contraseña no son correctos.
<byte value="xd"/>Compruebe la configuración del servidor e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The server accepts logins only over an encrypted connection (FTP with SSL); the user name and password were not checked.</source>
        <translation>El servidor solo acepta inicios de sesión por una conexión cifrada (FTP con SSL); el nombre de usuario y la contraseña no se comprobaron.</translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation>SUBIENDO: %1</translation>
    </message>
    <message>
        <source>FAILED: %1: %2</source>
        <translation>ERROR: %1: %2</translation>
    </message>
    <message>
        <source>The site &quot;%1&quot; has no saved password: enter the password of the user &quot;%2&quot;.</source>
        <translation>El sitio «%1» no tiene contraseña guardada: escriba la contraseña del usuario «%2».</translation>
    </message>
    <message>
        <source>Through the proxy %1:%2</source>
        <translation>A través del proxy %1:%2</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>puerto %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>carpeta %1</translation>
    </message>
    <message>
        <source>The Host Name &quot;%1&quot; gives the server %2, %3.</source>
        <translation>El nombre de host «%1» da el servidor %2, %3.</translation>
    </message>
    <message>
        <source>

The server said: %1</source>
        <translation>

El servidor respondió: %1</translation>
    </message>
    <message>
        <source>The server %1 identified itself with a certificate or key that is not trusted yet:

%2</source>
        <translation>El servidor %1 se identificó con un certificado o clave en el que aún no se confía:

%2</translation>
    </message>
    <message>
        <source>This server&apos;s key has changed since you trusted it.

Trusted: %1
Now: %2</source>
        <translation>La clave de este servidor ha cambiado desde que confió en ella.

De confianza: %1
Ahora: %2</translation>
    </message>
    <message>
        <source>the server refused the connection (nothing listens on port %1).</source>
        <translation>el servidor rechazó la conexión (nada escucha en el puerto %1).</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds.</source>
        <translation>el servidor no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>No se pudo conectar con %1: %2</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Server fingerprint: %1</source>
        <translation>Huella del servidor: %1</translation>
    </message>
    <message>
        <source>The remote folder &quot;%1&quot; cannot be opened on %2: %3
Nothing was uploaded. Check the site&apos;s Initial Host Folder.</source>
        <translation>No se puede abrir la carpeta remota «%1» en %2: %3
No se subió nada. Compruebe la carpeta inicial en el host del sitio.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Ya hay una subida en curso.</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>Sin conexión: no se subió nada.</translation>
    </message>
    <message>
        <source>%1 is on the server already and is kept: the settings and news are published for the Flash page that plays it.</source>
        <translation>%1 ya está en el servidor y se conserva: la configuración y las noticias se publican para la página Flash que lo reproduce.</translation>
    </message>
    <message>
        <source>Removing %1 temporary files an earlier upload left behind.</source>
        <translation>Eliminando %1 archivos temporales que dejó una subida anterior.</translation>
    </message>
    <message>
        <source>
No file was put in place: the site keeps its previous files.</source>
        <translation>
No se colocó ningún archivo: el sitio conserva sus archivos anteriores.</translation>
    </message>
    <message>
        <source>Putting %1 files in place.</source>
        <translation>Colocando %1 archivos.</translation>
    </message>
    <message>
        <source>The files were published, but the settings file could not be written: %1</source>
        <translation>Los archivos se publicaron, pero no se pudo escribir el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>Published %1 files to %2 at %3</source>
        <translation>Se publicaron %1 archivos en %2 a las %3</translation>
    </message>
    <message>
        <source> (the Flash player %1 on the server was kept)</source>
        <translation> (se conservó el reproductor Flash %1 del servidor)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>The proxy %1 needs the password of its login &quot;%2&quot;.</source>
        <translation>El proxy %1 necesita la contraseña del usuario «%2».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: %3</source>
        <translation>No se pudo conectar con %1 a través del proxy %2: %3</translation>
    </message>
    <message>
        <source>it asks for a user name and password; enter them in Proxy Setup.</source>
        <translation>pide un nombre de usuario y una contraseña; escríbalos en «Configurar proxy».</translation>
    </message>
    <message>
        <source>it refused the user name or password of the login &quot;%1&quot;; check them in Proxy Setup.</source>
        <translation>rechazó el nombre de usuario o la contraseña del usuario «%1»; revíselos en «Configurar proxy».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: nothing answers at the proxy&apos;s address; check it in Proxy Setup.</source>
        <translation>No se pudo conectar con %1 a través del proxy %2: nada responde en la dirección del proxy; revísela en «Configurar proxy».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: the proxy could not reach the server (%3).</source>
        <translation>No se pudo conectar con %1 a través del proxy %2: el proxy no pudo llegar al servidor (%3).</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RemoteFolderView</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 cannot start.

%2</source>
        <translation>%1 no puede iniciarse.

%2</translation>
    </message>
    <message>
        <source>Close the &quot;%1&quot; window first, then open %2 again.</source>
        <translation>Cierre primero la ventana «%1» y vuelva a abrir %2.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>The command failed.

</source>
        <translation>La orden ha fallado.

</translation>
    </message>
</context>
<context>
    <name>TDesignerPanel</name>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Izquierda y derecha</translation>
    </message>
    <message>
        <source>Up and Down</source>
        <translation>Arriba y abajo</translation>
    </message>
    <message>
        <source>Bold </source>
        <translation>Negrita </translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold and Italic</source>
        <translation>Negrita y cursiva</translation>
    </message>
    <message>
        <source>Read by the server (PHP loader)</source>
        <translation>Leídos por el servidor (cargador PHP)</translation>
    </message>
    <message>
        <source>Copied when publishing (any web host)</source>
        <translation>Copiados al publicar (cualquier alojamiento)</translation>
    </message>
    <message>
        <source>The entries move 1200 / S pixels per second, where S is the &quot;Scroll Speed:&quot; value from 10 (Fast, 120 pixels per second) to 100 (Slow, 12 pixels per second)</source>
        <translation>Las entradas avanzan 1200 / S píxeles por segundo, donde S es el valor de «Velocidad de desplazamiento:» de 10 (Rápido, 120 píxeles por segundo) a 100 (Lento, 12 píxeles por segundo)</translation>
    </message>
    <message>
        <source>Each headline stops for P / 20 seconds, where P is the &quot;Headline Pause:&quot; value from 0 (Short, no stop) to 300 (Long, 15 seconds)</source>
        <translation>Cada titular se detiene P / 20 segundos, donde P es el valor de «Pausa del titular:» de 0 (Corta, sin parada) a 300 (Larga, 15 segundos)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>Color del degradado</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Mostrar borde</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Discontinuo</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Dirección de desplazamiento</translation>
    </message>
    <message>
        <source>Transition Color</source>
        <translation>Color de transición</translation>
    </message>
    <message>
        <source>Only Show Headlines</source>
        <translation>Mostrar solo titulares</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>Headline Pause</source>
        <translation>Pausa del titular</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de la fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de la fuente</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Estilo de la fuente</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Show Border:</source>
        <translation>Mostrar borde:</translation>
    </message>
    <message>
        <source>Dashed:</source>
        <translation>Discontinuo:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Color del borde:</translation>
    </message>
    <message>
        <source>Scroll Direction:</source>
        <translation>Dirección de desplazamiento:</translation>
    </message>
    <message>
        <source>Transition Color:</source>
        <translation>Color de transición:</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>Velocidad de desplazamiento:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Headline Pause:</source>
        <translation>Pausa del titular:</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corta</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Larga</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Reproductor:</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <translation>Feeds:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>First Gradient Color</source>
        <translation>Primer color del degradado</translation>
    </message>
    <message>
        <source>Second Gradient Color</source>
        <translation>Segundo color del degradado</translation>
    </message>
    <message>
        <source>Gradient Colors:</source>
        <translation>Colores del degradado:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Font Face:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Color de la fuente:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Font Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be copied into the folder &quot;%2&quot;.</source>
        <translation>No se pudo copiar la imagen «%1» en la carpeta «%2».</translation>
    </message>
    <message>
        <source> On</source>
        <translation> activado</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> desactivado</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>headline</source>
        <translation>titular</translation>
    </message>
    <message>
        <source>author</source>
        <translation>autor</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>link</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>All Images (*.png *.jpg *.jpeg *.gif *.bmp);;PNG Images (*.png);;JPEG Images (*.jpg *.jpeg);;GIF Images (*.gif);;Bitmap Images (*.bmp);;Any File (*)</source>
        <translation>Todas las imágenes (*.png *.jpg *.jpeg *.gif *.bmp);;Imágenes PNG (*.png);;Imágenes JPEG (*.jpg *.jpeg);;Imágenes GIF (*.gif);;Imágenes de mapa de bits (*.bmp);;Cualquier archivo (*)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Choose a Background Picture</source>
        <translation>Elegir una imagen de fondo</translation>
    </message>
    <message>
        <source>Font of the %1 line</source>
        <translation>Fuente de la línea «%1»</translation>
    </message>
    <message>
        <source>The ticker&apos;s width on the page, in pixels</source>
        <translation>El ancho del teletipo en la página, en píxeles</translation>
    </message>
    <message>
        <source>The ticker&apos;s height on the page, in pixels</source>
        <translation>La altura del teletipo en la página, en píxeles</translation>
    </message>
    <message>
        <source>How the entry box is filled: one colour, a gradient or a tiled picture</source>
        <translation>Cómo se rellena el cuadro de las entradas: un color, un degradado o una imagen en mosaico</translation>
    </message>
    <message>
        <source>The colour of the entry box</source>
        <translation>El color del cuadro de las entradas</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the top-left corner</source>
        <translation>El color del degradado en la esquina superior izquierda</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the bottom-right corner</source>
        <translation>El color del degradado en la esquina inferior derecha</translation>
    </message>
    <message>
        <source>Choose a picture to tile over the entry box (PNG, JPEG, GIF or BMP); you can also drop one here</source>
        <translation>Elegir una imagen para repetir sobre el cuadro de las entradas (PNG, JPEG, GIF o BMP); también puede soltar una aquí</translation>
    </message>
    <message>
        <source>The picture tiled over the entry box</source>
        <translation>La imagen repetida sobre el cuadro de las entradas</translation>
    </message>
    <message>
        <source>How solid the entry box and its gradient are: 100 % hides what is behind them, 0 % shows only the ticker&apos;s colour</source>
        <translation>La opacidad del cuadro de las entradas y su degradado: 100 % oculta lo que hay detrás, 0 % muestra solo el color del teletipo</translation>
    </message>
    <message>
        <source>Draw a line around the entry box</source>
        <translation>Dibujar una línea alrededor del cuadro de las entradas</translation>
    </message>
    <message>
        <source>Draw the entry box&apos;s line dotted rather than solid</source>
        <translation>Dibujar la línea del cuadro de las entradas punteada en vez de continua</translation>
    </message>
    <message>
        <source>The colour of the line around the entry box</source>
        <translation>El color de la línea alrededor del cuadro de las entradas</translation>
    </message>
    <message>
        <source>Whether the entries move sideways or upwards</source>
        <translation>Si las entradas se mueven de lado o hacia arriba</translation>
    </message>
    <message>
        <source>The ticker&apos;s own colour, seen around and behind the entry box</source>
        <translation>El color propio del teletipo, visible alrededor y detrás del cuadro de las entradas</translation>
    </message>
    <message>
        <source>Show each entry&apos;s headline only, without author, date and text</source>
        <translation>Mostrar solo el titular de cada entrada, sin autor, fecha ni texto</translation>
    </message>
    <message>
        <source>HTML5 plays in every browser; Flash needs the Flash plug-in</source>
        <translation>HTML5 funciona en cualquier navegador; Flash necesita el complemento Flash</translation>
    </message>
    <message>
        <source>Read by the server: the PHP loader fetches the feeds when a visitor comes (needs PHP). Copied when publishing: copies go up with the ticker (any web host)</source>
        <translation>Leídos por el servidor: el cargador PHP obtiene los feeds cuando llega un visitante (requiere PHP). Copiados al publicar: las copias se suben con el teletipo (cualquier alojamiento web)</translation>
    </message>
    <message>
        <source>The typeface of the selected line</source>
        <translation>El tipo de letra de la línea elegida</translation>
    </message>
    <message>
        <source>The colour of the selected line</source>
        <translation>El color de la línea elegida</translation>
    </message>
    <message>
        <source>The size of the selected line, in points</source>
        <translation>El tamaño de la línea elegida, en puntos</translation>
    </message>
    <message>
        <source>Regular, bold, italic or both for the selected line</source>
        <translation>Normal, negrita, cursiva o ambas para la línea elegida</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Files to Upload</source>
        <translation>Archivos para subir</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Archivos necesarios</translation>
    </message>
    <message>
        <source>When you put your news online you need to upload all of the files listed below:</source>
        <translation>Para publicar sus noticias en línea debe subir todos los archivos siguientes:</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Estos archivos están en:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your Tickerine to appear.</source>
        <translation>Copie y pegue este código en cada página donde quiera que aparezca su Tickerine.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Subir ahora</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Asistente de perfil de servidor</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nombre del perfil de servidor</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>¿Qué nombre quiere dar a este perfil de servidor?</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Usuario y contraseña</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>¿Qué usuario y contraseña usa para conectarse a este servidor?</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>¿Cuál es el nombre de host predeterminado de este servidor?</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>¿Usa un servidor proxy o SOCKS para acceder a Internet?</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Enhorabuena, ha completado la configuración del servidor.</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Asistente de perfil de servidor (paso %1 de 5)</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nombre del perfil: (ejemplo: Mi sitio personal)</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Hostname: (ftp.example.com)</source>
        <translation>Nombre de host: (ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Carpeta predeterminada en el host: (opcional)</translation>
    </message>
    <message>
        <source>Default folder on host</source>
        <translation>Carpeta predeterminada en el host</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>No, ni siquiera sé qué es eso.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Sí, uso un servidor proxy o SOCKS.</translation>
    </message>
</context>
<context>
    <name>TaddFeedWin</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add News Feed</source>
        <translation>Añadir feed</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>Información del feed</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>URL del feed:</translation>
    </message>
    <message>
        <source>You must add a name to your News Feed.</source>
        <translation>Debe dar un nombre a su feed.</translation>
    </message>
    <message>
        <source>You must add a Feed URL to your News Feed.</source>
        <translation>Debe indicar la URL de su feed.</translation>
    </message>
</context>
<context>
    <name>Tfeedinfowin</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>News Feed</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>Información del feed</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>URL del feed:</translation>
    </message>
    <message>
        <source>Site URL:</source>
        <translation>URL del sitio:</translation>
    </message>
</context>
<context>
    <name>ThtmlWindow</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Required HTML</source>
        <translation>HTML necesario</translation>
    </message>
    <message>
        <source>You will need to put this html in the page you want your news to appear. Press the Copy button to copy it to the clipboard, then open your web page and paste it where you want the news to appear.</source>
        <translation>Debe poner este HTML en la página donde quiera que aparezcan sus noticias. Pulse el botón de copiar para copiarlo al portapapeles, abra su página web y péguelo donde quiera que aparezcan las noticias.</translation>
    </message>
    <message>
        <source>Copy HTML to Clipboard</source>
        <translation>Copiar HTML al portapapeles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TickerDocument</name>
    <message>
        <source>Some feeds could not be copied for the web host; the ticker keeps their previous copies, if any.</source>
        <translation>Algunos feeds no se pudieron copiar para el alojamiento web; el teletipo conserva sus copias anteriores, si las hay.</translation>
    </message>
</context>
<context>
    <name>TlinkWindow</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Predeterminado de la página (ninguno)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Mismo marco (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Página completa (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nueva ventana del navegador (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Marco padre (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Insertar enlace</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Texto del enlace</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Opciones del enlace</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TnewsEditor</name>
    <message>
        <source>My News</source>
        <translation>Mis noticias</translation>
    </message>
    <message>
        <source>News History</source>
        <translation>Historial de noticias</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Save Entry</source>
        <translation>Guardar entrada</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Titular:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Here are your news entries. Click on one to edit or delete it.</source>
        <translation>Estas son sus entradas. Haga clic en una para editarla o eliminarla.</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>Delete the Selected Blog Entry</source>
        <translation>Eliminar la entrada seleccionada</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Editar entrada</translation>
    </message>
    <message>
        <source>Edit the Selected Blog Entry</source>
        <translation>Editar la entrada seleccionada</translation>
    </message>
    <message>
        <source>Entry Title:</source>
        <translation>Título de la entrada:</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>¿Guardar?</translation>
    </message>
    <message>
        <source>Would you like to save changes to the current entry?</source>
        <translation>¿Desea guardar los cambios de la entrada actual?</translation>
    </message>
    <message>
        <source>The date of this entry (&quot;%1&quot;) could not be read; today&apos;s date is shown in its place.</source>
        <translation>No se pudo leer la fecha de esta entrada («%1»); se muestra la fecha de hoy en su lugar.</translation>
    </message>
    <message>
        <source>The time of this entry (&quot;%1&quot;) could not be read; the current time is shown in its place.</source>
        <translation>No se pudo leer la hora de esta entrada («%1»); se muestra la hora actual en su lugar.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this entry?</source>
        <translation>¿Seguro que quiere eliminar esta entrada?</translation>
    </message>
</context>
<context>
    <name>TnewsSourcePanel</name>
    <message>
        <source>Select the Site you want to get your news from:</source>
        <translation>Elija el sitio del que quiere obtener sus noticias:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Your custom news sources file could not be read. It was kept as &quot;%1&quot; before the new list was saved.</source>
        <translation>No se pudo leer su archivo de fuentes de noticias propias. Se guardó como «%1» antes de guardar la nueva lista.</translation>
    </message>
    <message>
        <source>You must select a Feed to view its info.</source>
        <translation>Debe elegir un feed para ver su información.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected News Feed?</source>
        <translation>¿Seguro que quiere eliminar el feed seleccionado?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>OPML Files (*.opml)</source>
        <translation>Archivos OPML (*.opml)</translation>
    </message>
    <message>
        <source>Import Complete.</source>
        <translation>Importación completada.</translation>
    </message>
    <message>
        <source>Successfully Updated News Sources!</source>
        <translation>¡Fuentes de noticias actualizadas!</translation>
    </message>
    <message>
        <source>Error: Could not download News Sources!</source>
        <translation>Error: ¡no se pudieron descargar las fuentes de noticias!</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Marcar %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Desmarcar %1</translation>
    </message>
</context>
<context>
    <name>TpreviewWindow</name>
    <message>
        <source>The preview&apos;s browser (%1) cannot be loaded: %2</source>
        <translation>No se puede cargar el navegador de la vista previa (%1): %2</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation>Mis sitios</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Configurar proxy</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Modo pasivo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Mantener conexión</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Carpeta local inicial</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Tiempo de espera (s)</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Carpeta inicial en el host</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>¿Seguro que quiere eliminar el perfil de sitio %1?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Connection Type %1</source>
        <translation>Tipo de conexión %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Puerto %1</translation>
    </message>
    <message>
        <source>Initial Host Folder %1</source>
        <translation>Carpeta inicial en el host %1</translation>
    </message>
    <message>
        <source>Taken from the address: %1.</source>
        <translation>Tomado de la dirección: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Error 1: no se pudieron guardar los perfiles de servidor.</translation>
    </message>
    <message>
        <source>Set Master Password...</source>
        <translation>Establecer contraseña maestra...</translation>
    </message>
    <message>
        <source>site passwords</source>
        <translation>las contraseñas de los sitios</translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>

Choose one of the &quot;FTP + SSL&quot; connection types for this site in &quot;My Sites&quot; and connect again.</source>
        <translation>

Elija para este sitio uno de los tipos de conexión «FTP + SSL» en «Mis sitios» y vuelva a conectar.</translation>
    </message>
    <message>
        <source>Remote Server</source>
        <translation>Servidor remoto</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Ruta remota:</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Carpeta del servidor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Subir los archivos aquí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Conectando con %1</translation>
    </message>
    <message>
        <source>

Someone may be posing as your server. Connect only if your hosting provider told you the key changed and gave you the new fingerprint. Trust the new key and connect?</source>
        <translation>

Alguien podría estar haciéndose pasar por su servidor. Conecte solo si su proveedor de alojamiento le dijo que la clave cambió y le dio la nueva huella. ¿Confiar en la nueva clave y conectar?</translation>
    </message>
    <message>
        <source>

Trust it only if this is the fingerprint your hosting provider gave you. Trust this server and connect?</source>
        <translation>

Confíe en él solo si es la huella que le dio su proveedor de alojamiento. ¿Confiar en este servidor y conectar?</translation>
    </message>
    <message>
        <source>Changed Server Key</source>
        <translation>Clave del servidor cambiada</translation>
    </message>
    <message>
        <source>Untrusted Server</source>
        <translation>Servidor no fiable</translation>
    </message>
    <message>
        <source>Password for %1</source>
        <translation>Contraseña de %1</translation>
    </message>
    <message>
        <source>Password of the user &quot;%1&quot; on %2:</source>
        <translation>Contraseña del usuario «%1» en %2:</translation>
    </message>
    <message>
        <source>No password given: not connected.</source>
        <translation>No se indicó contraseña: sin conexión.</translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation>Servidor remoto - %1</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Error al conectar</translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation>Ruta remota: %1</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>Sin conexión: no se subió nada.</translation>
    </message>
    <message>
        <source>Uploading file %1 of %2: %3...</source>
        <translation>Subiendo el archivo %1 de %2: %3...</translation>
    </message>
    <message>
        <source>File %1 of %2 - %3 of %4</source>
        <translation>Archivo %1 de %2 - %3 de %4</translation>
    </message>
    <message>
        <source> at %1/s</source>
        <translation> a %1/s</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, quedan unos %1 s</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message>
        <source>Password of the login &quot;%1&quot; on the proxy %2:</source>
        <translation>Contraseña del usuario «%1» en el proxy %2:</translation>
    </message>
    <message>
        <source>No proxy password given: not connected.</source>
        <translation>No se introdujo la contraseña del proxy: sin conexión.</translation>
    </message>
</context>
<context>
    <name>TwMain</name>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Save changes to current file?</source>
        <translation>¿Guardar los cambios del archivo actual?</translation>
    </message>
    <message>
        <source>Tickerine Files (*.settings *.xml)</source>
        <translation>Archivos de Tickerine (*.settings *.xml)</translation>
    </message>
    <message>
        <source>Tickerine Files (*.xml)</source>
        <translation>Archivos de Tickerine (*.xml)</translation>
    </message>
    <message>
        <source>Create and Upload</source>
        <translation>Crear y subir</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save Tickerine</source>
        <translation>Guardar Tickerine</translation>
    </message>
    <message>
        <source>P&amp;ublish</source>
        <translation>P&amp;ublicar</translation>
    </message>
    <message>
        <source>Publish to the Web</source>
        <translation>Publicar en la Web</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Preview your Tickerine</source>
        <translation>Vista previa de su Tickerine</translation>
    </message>
    <message>
        <source>Get Co&amp;de</source>
        <translation>Obtener có&amp;digo</translation>
    </message>
    <message>
        <source>Get the HTML Code for this Tickerine</source>
        <translation>Obtener el código HTML de este Tickerine</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a New Tickerine</source>
        <translation>Crear un Tickerine nuevo</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Abrir ...</translation>
    </message>
    <message>
        <source>Open a Tickerine</source>
        <translation>Abrir un Tickerine</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>My News</source>
        <translation>Mis noticias</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1 — modified</source>
        <translation>%1 — modificado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Import OPML File...</source>
        <translation>Importar archivo OPML...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Download Latest News Sources</source>
        <translation>Descargar las últimas fuentes de noticias</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Loading the news sources</source>
        <translation>La carga de las fuentes de noticias</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 failed.

%2</source>
        <translation>%1: ha fallado.

%2</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>¿Guardar?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>You must check a News Feed or Tickerine wont work!</source>
        <translation>¡Debe marcar un feed o Tickerine no funcionará!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Teletipo</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: the file does not exist.</source>
        <translation>No se pudo abrir «%1»: el archivo no existe.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Subida en curso</translation>
    </message>
    <message>
        <source>This ticker is being uploaded. Stop the upload and close the ticker? The server keeps the set it had before.</source>
        <translation>Este teletipo se está subiendo. ¿Detener la subida y cerrar el teletipo? El servidor conserva los archivos que tenía antes.</translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation>Consejos rápidos</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Consejo del día</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TwindowProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nombre de host del proxy:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Usuario del proxy:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Contraseña del proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the proxy password</source>
        <translation>la contraseña del proxy</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>This feed is not shown: its address %1 is on a private network or this computer, which the published ticker&apos;s loader refuses too.</source>
        <translation>Este feed no se muestra: su dirección %1 está en una red privada o en este equipo, algo que el cargador PHP del teletipo publicado también rechaza.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message>
        <source>Note: current web browsers no longer play Flash. Choose &quot;Player: HTML5&quot; in the Designer to show this ticker in every browser.</source>
        <translation>Nota: los navegadores actuales ya no reproducen Flash. Elija «Reproductor: HTML5» en el diseño para mostrar este teletipo en todos los navegadores.</translation>
    </message>
</context>
</TS>
