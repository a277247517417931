<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CatalogueDownload</name>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>The response is not a news source catalogue</source>
        <translation>Die Antwort ist kein Katalog von Nachrichtenquellen</translation>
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
        <translation>Die Einstellungsdatei nennt Bilder in anderen Ordnern; verwendet werden nur einfache Dateinamen neben ihr, daher bleiben diese weg: %1.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; could not be loaded.</source>
        <translation>Das Hintergrundbild „%1“ konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The button image &quot;%1&quot; could not be loaded.</source>
        <translation>Das Schaltflächenbild „%1“ konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>„%1“ ist kein gültiger Farbwert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the colour range</source>
        <translation>„%1“ liegt außerhalb des Farbbereichs</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>Das Dokument ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2</source>
        <translation>Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot;, which could not be read, as &quot;%2&quot;: %3. It was not written over.</source>
        <translation>Von der unlesbaren Datei „%1“ konnte keine Kopie als „%2“ angelegt werden: %3. Sie wurde nicht überschrieben.</translation>
    </message>
    <message>
        <source>it is not a Tickerine settings file.</source>
        <translation>Es ist keine Tickerine-Einstellungsdatei.</translation>
    </message>
    <message>
        <source>another save into this folder has not ended</source>
        <translation>ein anderes Speichern in diesen Ordner ist noch nicht beendet</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the folder cannot be locked</source>
        <translation>der Ordner kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Could not save into &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>ein Ordner steht an seiner Stelle</translation>
    </message>
</context>
<context>
    <name>Fblog</name>
    <message>
        <source>Entry font: %1</source>
        <translation>Schrift des Eintrags: %1</translation>
    </message>
    <message>
        <source>Tab or the arrow keys go from line to line; Space edits the line&apos;s font</source>
        <translation>Tab oder die Pfeiltasten wechseln die Zeile; die Leertaste bearbeitet ihre Schrift</translation>
    </message>
</context>
<context>
    <name>FeedSnapshotProgress</name>
    <message>
        <source>Copying the news feeds for the web host...</source>
        <translation>Die Feeds werden für den Webhost kopiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Diese Feeds führen zu einer Adresse in einem privaten Netz oder auf diesem Computer:

%1
Trotzdem in die Ausgabedateien kopieren? Wählen Sie Ja nur, wenn Sie diese Adressen kennen und ihre Antworten auf Ihrer Website veröffentlichen wollen.</translation>
    </message>
</context>
<context>
    <name>FeedSnapshots</name>
    <message>
        <source>its address %1 is on a private network or this computer</source>
        <translation>seine Adresse %1 liegt in einem privaten Netz oder auf diesem Computer</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the transfer failed</source>
        <translation>die Übertragung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>its character set &quot;%1&quot; is not known</source>
        <translation>sein Zeichensatz „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>it is not valid %1</source>
        <translation>der Inhalt ist kein gültiges %1</translation>
    </message>
    <message>
        <source>the answer is not XML: it begins with &quot;%1&quot;</source>
        <translation>die Antwort ist kein XML: Sie beginnt mit „%1“</translation>
    </message>
    <message>
        <source>the feed is not well-formed XML: %1 (line %2, column %3)</source>
        <translation>der Feed ist kein wohlgeformtes XML: %1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>the feed has no entries (no RSS item or Atom entry)</source>
        <translation>der Feed hat keine Einträge (kein RSS-Item und keinen Atom-Eintrag)</translation>
    </message>
    <message>
        <source>Feed %1 (%2) was not copied: %3.</source>
        <translation>Feed %1 (%2) wurde nicht kopiert: %3.</translation>
    </message>
</context>
<context>
    <name>Fmovie</name>
    <message>
        <source>Size %1 x %2</source>
        <translation>Größe %1 x %2</translation>
    </message>
</context>
<context>
    <name>MasterPasswordPrompt</name>
    <message>
        <source>Master password for the passwords saved in %1:</source>
        <translation>Master-Passwort für die in %1 gespeicherten Passwörter:</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>That master password is wrong. Master password for the passwords saved in %1:</source>
        <translation>Dieses Master-Passwort ist falsch. Master-Passwort für die in %1 gespeicherten Passwörter:</translation>
    </message>
    <message>
        <source>Set Master Password</source>
        <translation>Master-Passwort festlegen</translation>
    </message>
    <message>
        <source>Passwords you save will be kept encrypted with this master password in %1. It is asked for once each time Tickerine runs, and it cannot be recovered. Master password:</source>
        <translation>Gespeicherte Passwörter werden mit diesem Master-Passwort verschlüsselt in %1 aufbewahrt. Es wird bei jedem Start von Tickerine einmal abgefragt und kann nicht wiederhergestellt werden. Master-Passwort:</translation>
    </message>
    <message>
        <source>Type the master password again:</source>
        <translation>Master-Passwort erneut eingeben:</translation>
    </message>
    <message>
        <source>The two master passwords differ; nothing was set.</source>
        <translation>Die beiden Master-Passwörter stimmen nicht überein; es wurde nichts festgelegt.</translation>
    </message>
    <message>
        <source>The master password could not be set: %1 could not be written.</source>
        <translation>Das Master-Passwort konnte nicht festgelegt werden: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered, so %1 are not saved on this computer: you are asked for them when you connect. Set a master password to keep them encrypted in %2.</source>
        <translation>Kein Schlüsselbund (Secret Service) hat geantwortet, daher werden %1 auf diesem Computer nicht gespeichert: Sie werden beim Verbinden danach gefragt. Legen Sie ein Master-Passwort fest, um sie verschlüsselt in %2 aufzubewahren.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2, which was not given, so you are asked for them when you connect.</source>
        <translation>Kein Schlüsselbund (Secret Service) hat geantwortet: %1 werden mit Ihrem Master-Passwort verschlüsselt in %2 aufbewahrt; es wurde nicht eingegeben, daher werden Sie beim Verbinden danach gefragt.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2.</source>
        <translation>Kein Schlüsselbund (Secret Service) hat geantwortet: %1 werden mit Ihrem Master-Passwort verschlüsselt in %2 aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>%n password(s) saved by an earlier version were kept in %1 in a form anyone with a copy of that file could read. No keyring answered and no master password was given, so they have been removed from the file. You will be asked for them when you connect; to keep them, set a master password and type them again.</source>
        <translation>
            <numerusform>%n von einer früheren Version gespeichertes Passwort lag in %1 in einer Form, die jeder mit einer Kopie dieser Datei lesen konnte. Kein Schlüsselbund hat geantwortet und kein Master-Passwort wurde eingegeben, daher wurde es aus der Datei entfernt. Sie werden beim Verbinden danach gefragt; um es aufzubewahren, legen Sie ein Master-Passwort fest und geben es erneut ein.</numerusform>
            <numerusform>%n von einer früheren Version gespeicherte Passwörter lagen in %1 in einer Form, die jeder mit einer Kopie dieser Datei lesen konnte. Kein Schlüsselbund hat geantwortet und kein Master-Passwort wurde eingegeben, daher wurden sie aus der Datei entfernt. Sie werden beim Verbinden danach gefragt; um sie aufzubewahren, legen Sie ein Master-Passwort fest und geben sie erneut ein.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishSession</name>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Site nicht gefunden. Prüfen Sie, ob Sie mit dem Internet verbunden sind und der Hostname richtig geschrieben ist.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation>Anmeldefehler: Benutzername und/oder Passwort sind falsch.
<byte value="xd"/>Bitte prüfen Sie die Servereinstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server accepts logins only over an encrypted connection (FTP with SSL); the user name and password were not checked.</source>
        <translation>Der Server nimmt Anmeldungen nur über eine verschlüsselte Verbindung (FTP mit SSL) an; Benutzername und Passwort wurden nicht geprüft.</translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation>HOCHLADEN: %1</translation>
    </message>
    <message>
        <source>FAILED: %1: %2</source>
        <translation>FEHLGESCHLAGEN: %1: %2</translation>
    </message>
    <message>
        <source>The site &quot;%1&quot; has no saved password: enter the password of the user &quot;%2&quot;.</source>
        <translation>Für die Site „%1“ ist kein Passwort gespeichert: Geben Sie das Passwort des Benutzers „%2“ ein.</translation>
    </message>
    <message>
        <source>Through the proxy %1:%2</source>
        <translation>Über den Proxy %1:%2</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>Art %1</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>Ordner %1</translation>
    </message>
    <message>
        <source>The Host Name &quot;%1&quot; gives the server %2, %3.</source>
        <translation>Der Hostname „%1“ ergibt den Server %2, %3.</translation>
    </message>
    <message>
        <source>

The server said: %1</source>
        <translation>

Der Server antwortete: %1</translation>
    </message>
    <message>
        <source>The server %1 identified itself with a certificate or key that is not trusted yet:

%2</source>
        <translation>Der Server %1 hat sich mit einem Zertifikat oder Schlüssel ausgewiesen, dem noch nicht vertraut wird:

%2</translation>
    </message>
    <message>
        <source>This server&apos;s key has changed since you trusted it.

Trusted: %1
Now: %2</source>
        <translation>Der Schlüssel dieses Servers hat sich geändert, seit Sie ihm vertraut haben.

Vertraut: %1
Jetzt: %2</translation>
    </message>
    <message>
        <source>the server refused the connection (nothing listens on port %1).</source>
        <translation>Der Server hat die Verbindung abgelehnt (an Port %1 wartet nichts).</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds.</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
    <message>
        <source>Server fingerprint: %1</source>
        <translation>Fingerabdruck des Servers: %1</translation>
    </message>
    <message>
        <source>The remote folder &quot;%1&quot; cannot be opened on %2: %3
Nothing was uploaded. Check the site&apos;s Initial Host Folder.</source>
        <translation>Der entfernte Ordner „%1“ lässt sich auf %2 nicht öffnen: %3
Es wurde nichts hochgeladen. Prüfen Sie den Startordner auf dem Host der Site.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Es läuft bereits ein Hochladen.</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>Nicht verbunden: Es wurde nichts hochgeladen.</translation>
    </message>
    <message>
        <source>%1 is on the server already and is kept: the settings and news are published for the Flash page that plays it.</source>
        <translation>%1 liegt bereits auf dem Server und bleibt erhalten: Einstellungen und Nachrichten werden für die Flash-Seite veröffentlicht, die ihn abspielt.</translation>
    </message>
    <message>
        <source>Removing %1 temporary files an earlier upload left behind.</source>
        <translation>Entferne %1 temporäre Dateien, die ein früheres Hochladen zurückgelassen hat.</translation>
    </message>
    <message>
        <source>
No file was put in place: the site keeps its previous files.</source>
        <translation>
Keine Datei wurde eingesetzt: Die Site behält ihre bisherigen Dateien.</translation>
    </message>
    <message>
        <source>Putting %1 files in place.</source>
        <translation>Setze %1 Dateien ein.</translation>
    </message>
    <message>
        <source>The files were published, but the settings file could not be written: %1</source>
        <translation>Die Dateien wurden veröffentlicht, aber die Einstellungsdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Published %1 files to %2 at %3</source>
        <translation>%1 Dateien um %3 auf %2 veröffentlicht</translation>
    </message>
    <message>
        <source> (the Flash player %1 on the server was kept)</source>
        <translation> (der Flash-Player %1 auf dem Server blieb erhalten)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>The proxy %1 needs the password of its login &quot;%2&quot;.</source>
        <translation>Der Proxy %1 braucht das Passwort der Anmeldung „%2“.</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: %3</source>
        <translation>Keine Verbindung zu %1 über den Proxy %2: %3</translation>
    </message>
    <message>
        <source>it asks for a user name and password; enter them in Proxy Setup.</source>
        <translation>er verlangt einen Benutzernamen und ein Passwort; geben Sie sie unter „Proxy einrichten“ ein.</translation>
    </message>
    <message>
        <source>it refused the user name or password of the login &quot;%1&quot;; check them in Proxy Setup.</source>
        <translation>er hat den Benutzernamen oder das Passwort der Anmeldung „%1“ abgelehnt; prüfen Sie sie unter „Proxy einrichten“.</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: nothing answers at the proxy&apos;s address; check it in Proxy Setup.</source>
        <translation>Keine Verbindung zu %1 über den Proxy %2: Unter der Adresse des Proxys antwortet nichts; prüfen Sie sie unter „Proxy einrichten“.</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: the proxy could not reach the server (%3).</source>
        <translation>Keine Verbindung zu %1 über den Proxy %2: Der Proxy hat den Server nicht erreicht (%3).</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 cannot start.

%2</source>
        <translation>%1 kann nicht starten.

%2</translation>
    </message>
    <message>
        <source>Close the &quot;%1&quot; window first, then open %2 again.</source>
        <translation>Schließen Sie zuerst das Fenster „%1“ und öffnen Sie %2 dann erneut.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>The command failed.

</source>
        <translation>Der Befehl ist fehlgeschlagen.

</translation>
    </message>
</context>
<context>
    <name>TDesignerPanel</name>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Links und rechts</translation>
    </message>
    <message>
        <source>Up and Down</source>
        <translation>Hoch und runter</translation>
    </message>
    <message>
        <source>Bold </source>
        <translation>Fett </translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold and Italic</source>
        <translation>Fett und kursiv</translation>
    </message>
    <message>
        <source>Read by the server (PHP loader)</source>
        <translation>Vom Server gelesen (PHP-Lader)</translation>
    </message>
    <message>
        <source>Copied when publishing (any web host)</source>
        <translation>Beim Veröffentlichen kopiert (jeder Webhost)</translation>
    </message>
    <message>
        <source>The entries move 1200 / S pixels per second, where S is the &quot;Scroll Speed:&quot; value from 10 (Fast, 120 pixels per second) to 100 (Slow, 12 pixels per second)</source>
        <translation>Die Einträge bewegen sich mit 1200 / S Pixeln pro Sekunde; S ist der Wert von „Laufgeschwindigkeit:“ von 10 (Schnell, 120 Pixel pro Sekunde) bis 100 (Langsam, 12 Pixel pro Sekunde)</translation>
    </message>
    <message>
        <source>Each headline stops for P / 20 seconds, where P is the &quot;Headline Pause:&quot; value from 0 (Short, no stop) to 300 (Long, 15 seconds)</source>
        <translation>Jede Schlagzeile hält P / 20 Sekunden an; P ist der Wert von „Pause je Schlagzeile:“ von 0 (Kurz, kein Halt) bis 300 (Lang, 15 Sekunden)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>Verlaufsfarbe</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Rahmen zeigen</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Laufrichtung</translation>
    </message>
    <message>
        <source>Transition Color</source>
        <translation>Übergangsfarbe</translation>
    </message>
    <message>
        <source>Only Show Headlines</source>
        <translation>Nur Schlagzeilen zeigen</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Laufgeschwindigkeit</translation>
    </message>
    <message>
        <source>Headline Pause</source>
        <translation>Pause je Schlagzeile</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Schriftschnitt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Show Border:</source>
        <translation>Rahmen zeigen:</translation>
    </message>
    <message>
        <source>Dashed:</source>
        <translation>Gestrichelt:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <source>Scroll Direction:</source>
        <translation>Laufrichtung:</translation>
    </message>
    <message>
        <source>Transition Color:</source>
        <translation>Übergangsfarbe:</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>Laufgeschwindigkeit:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Headline Pause:</source>
        <translation>Pause je Schlagzeile:</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <translation>Feeds:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>First Gradient Color</source>
        <translation>Erste Verlaufsfarbe</translation>
    </message>
    <message>
        <source>Second Gradient Color</source>
        <translation>Zweite Verlaufsfarbe</translation>
    </message>
    <message>
        <source>Gradient Colors:</source>
        <translation>Verlaufsfarben:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Font Face:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Font Style:</source>
        <translation>Schriftschnitt:</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be copied into the folder &quot;%2&quot;.</source>
        <translation>Das Bild „%1“ konnte nicht in den Ordner „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source> On</source>
        <translation> ein</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> aus</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>headline</source>
        <translation>Schlagzeile</translation>
    </message>
    <message>
        <source>author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>All Images (*.png *.jpg *.jpeg *.gif *.bmp);;PNG Images (*.png);;JPEG Images (*.jpg *.jpeg);;GIF Images (*.gif);;Bitmap Images (*.bmp);;Any File (*)</source>
        <translation>Alle Bilder (*.png *.jpg *.jpeg *.gif *.bmp);;PNG-Bilder (*.png);;JPEG-Bilder (*.jpg *.jpeg);;GIF-Bilder (*.gif);;Bitmap-Bilder (*.bmp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>Choose a Background Picture</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Font of the %1 line</source>
        <translation>Schrift der Zeile „%1“</translation>
    </message>
    <message>
        <source>The ticker&apos;s width on the page, in pixels</source>
        <translation>Die Breite des Tickers auf der Seite, in Pixeln</translation>
    </message>
    <message>
        <source>The ticker&apos;s height on the page, in pixels</source>
        <translation>Die Höhe des Tickers auf der Seite, in Pixeln</translation>
    </message>
    <message>
        <source>How the entry box is filled: one colour, a gradient or a tiled picture</source>
        <translation>Wie das Eintragsfeld gefüllt wird: eine Farbe, ein Verlauf oder ein gekacheltes Bild</translation>
    </message>
    <message>
        <source>The colour of the entry box</source>
        <translation>Die Farbe des Eintragsfelds</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the top-left corner</source>
        <translation>Die Farbe des Verlaufs in der oberen linken Ecke</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the bottom-right corner</source>
        <translation>Die Farbe des Verlaufs in der unteren rechten Ecke</translation>
    </message>
    <message>
        <source>Choose a picture to tile over the entry box (PNG, JPEG, GIF or BMP); you can also drop one here</source>
        <translation>Ein Bild wählen, das über das Eintragsfeld gekachelt wird (PNG, JPEG, GIF oder BMP); Sie können auch eines hierher ziehen</translation>
    </message>
    <message>
        <source>The picture tiled over the entry box</source>
        <translation>Das über das Eintragsfeld gekachelte Bild</translation>
    </message>
    <message>
        <source>How solid the entry box and its gradient are: 100 % hides what is behind them, 0 % shows only the ticker&apos;s colour</source>
        <translation>Wie deckend Eintragsfeld und Verlauf sind: 100 % verdeckt, was dahinter liegt, 0 % zeigt nur die Farbe des Tickers</translation>
    </message>
    <message>
        <source>Draw a line around the entry box</source>
        <translation>Eine Linie um das Eintragsfeld zeichnen</translation>
    </message>
    <message>
        <source>Draw the entry box&apos;s line dotted rather than solid</source>
        <translation>Die Linie des Eintragsfelds gepunktet statt durchgezogen zeichnen</translation>
    </message>
    <message>
        <source>The colour of the line around the entry box</source>
        <translation>Die Farbe der Linie um das Eintragsfeld</translation>
    </message>
    <message>
        <source>Whether the entries move sideways or upwards</source>
        <translation>Ob sich die Einträge seitwärts oder nach oben bewegen</translation>
    </message>
    <message>
        <source>The ticker&apos;s own colour, seen around and behind the entry box</source>
        <translation>Die eigene Farbe des Tickers, sichtbar um und hinter dem Eintragsfeld</translation>
    </message>
    <message>
        <source>Show each entry&apos;s headline only, without author, date and text</source>
        <translation>Von jedem Eintrag nur die Schlagzeile zeigen, ohne Autor, Datum und Text</translation>
    </message>
    <message>
        <source>HTML5 plays in every browser; Flash needs the Flash plug-in</source>
        <translation>HTML5 läuft in jedem Browser; Flash braucht das Flash-Plug-in</translation>
    </message>
    <message>
        <source>Read by the server: the PHP loader fetches the feeds when a visitor comes (needs PHP). Copied when publishing: copies go up with the ticker (any web host)</source>
        <translation>Vom Server gelesen: Der PHP-Lader holt die Feeds, wenn ein Besucher kommt (braucht PHP). Beim Veröffentlichen kopiert: Kopien werden mit dem Ticker hochgeladen (jeder Webhost)</translation>
    </message>
    <message>
        <source>The typeface of the selected line</source>
        <translation>Die Schriftart der gewählten Zeile</translation>
    </message>
    <message>
        <source>The colour of the selected line</source>
        <translation>Die Farbe der gewählten Zeile</translation>
    </message>
    <message>
        <source>The size of the selected line, in points</source>
        <translation>Die Größe der gewählten Zeile, in Punkt</translation>
    </message>
    <message>
        <source>Regular, bold, italic or both for the selected line</source>
        <translation>Normal, fett, kursiv oder beides für die gewählte Zeile</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Files to Upload</source>
        <translation>Hochzuladende Dateien</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Benötigte Dateien</translation>
    </message>
    <message>
        <source>When you put your news online you need to upload all of the files listed below:</source>
        <translation>Um Ihre Nachrichten online zu stellen, laden Sie alle unten aufgeführten Dateien hoch:</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Diese Dateien liegen in:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your Tickerine to appear.</source>
        <translation>Kopieren Sie diesen Code in jede Seite, auf der Ihr Tickerine erscheinen soll.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Jetzt hochladen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Assistent für Serverprofile</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Name des Serverprofils</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Wie soll dieses Serverprofil heißen?</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Benutzername und Passwort</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Mit welchem Benutzernamen und Passwort verbinden Sie sich mit diesem Server?</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Wie lautet der Hostname dieses Servers?</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Verwenden Sie einen Proxy- oder SOCKS-Server für den Internetzugang?</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Glückwunsch, die Servereinrichtung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Assistent für Serverprofile (Schritt %1 von 5)</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Profilname: (Beispiel: Meine Website)</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Hostname: (ftp.example.com)</source>
        <translation>Hostname: (ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Standardordner auf dem Host: (optional)</translation>
    </message>
    <message>
        <source>Default folder on host</source>
        <translation>Standardordner auf dem Host</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>Nein, ich weiß nicht einmal, was das ist.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Ja, ich verwende einen Proxy- oder SOCKS-Server.</translation>
    </message>
</context>
<context>
    <name>TaddFeedWin</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add News Feed</source>
        <translation>Feed hinzufügen</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>Feed-Angaben</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>Feed-URL:</translation>
    </message>
    <message>
        <source>You must add a name to your News Feed.</source>
        <translation>Geben Sie Ihrem Feed einen Namen.</translation>
    </message>
    <message>
        <source>You must add a Feed URL to your News Feed.</source>
        <translation>Geben Sie die URL Ihres Feeds an.</translation>
    </message>
</context>
<context>
    <name>Tfeedinfowin</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>News Feed</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>Feed-Angaben</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>Feed-URL:</translation>
    </message>
    <message>
        <source>Site URL:</source>
        <translation>Site-URL:</translation>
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
        <translation>Benötigtes HTML</translation>
    </message>
    <message>
        <source>You will need to put this html in the page you want your news to appear. Press the Copy button to copy it to the clipboard, then open your web page and paste it where you want the news to appear.</source>
        <translation>Fügen Sie dieses HTML in die Seite ein, auf der Ihre Nachrichten erscheinen sollen. Kopieren Sie es mit der Schaltfläche in die Zwischenablage, öffnen Sie Ihre Webseite und fügen Sie es dort ein, wo die Nachrichten erscheinen sollen.</translation>
    </message>
    <message>
        <source>Copy HTML to Clipboard</source>
        <translation>HTML in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TickerDocument</name>
    <message>
        <source>Some feeds could not be copied for the web host; the ticker keeps their previous copies, if any.</source>
        <translation>Einige Feeds konnten nicht für den Webhost kopiert werden; der Ticker behält ihre bisherigen Kopien, sofern vorhanden.</translation>
    </message>
</context>
<context>
    <name>TlinkWindow</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Standard der Seite (keines)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Gleicher Rahmen (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Ganze Seite (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Neues Browserfenster (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Übergeordneter Rahmen (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Linktext</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Linkoptionen</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TnewsEditor</name>
    <message>
        <source>My News</source>
        <translation>Meine Nachrichten</translation>
    </message>
    <message>
        <source>News History</source>
        <translation>Nachrichtenverlauf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Save Entry</source>
        <translation>Eintrag speichern</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Schlagzeile:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Here are your news entries. Click on one to edit or delete it.</source>
        <translation>Hier sind Ihre Einträge. Klicken Sie auf einen, um ihn zu bearbeiten oder zu löschen.</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete the Selected Blog Entry</source>
        <translation>Den gewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Edit the Selected Blog Entry</source>
        <translation>Den gewählten Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Entry Title:</source>
        <translation>Titel des Eintrags:</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>Would you like to save changes to the current entry?</source>
        <translation>Möchten Sie die Änderungen am aktuellen Eintrag speichern?</translation>
    </message>
    <message>
        <source>The date of this entry (&quot;%1&quot;) could not be read; today&apos;s date is shown in its place.</source>
        <translation>Das Datum dieses Eintrags („%1“) ist nicht lesbar; stattdessen wird das heutige Datum gezeigt.</translation>
    </message>
    <message>
        <source>The time of this entry (&quot;%1&quot;) could not be read; the current time is shown in its place.</source>
        <translation>Die Uhrzeit dieses Eintrags („%1“) ist nicht lesbar; stattdessen wird die aktuelle Uhrzeit gezeigt.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this entry?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TnewsSourcePanel</name>
    <message>
        <source>Select the Site you want to get your news from:</source>
        <translation>Wählen Sie die Site, von der Ihre Nachrichten kommen sollen:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Your custom news sources file could not be read. It was kept as &quot;%1&quot; before the new list was saved.</source>
        <translation>Ihre Datei mit eigenen Nachrichtenquellen war nicht lesbar. Sie wurde als „%1“ aufbewahrt, bevor die neue Liste gespeichert wurde.</translation>
    </message>
    <message>
        <source>You must select a Feed to view its info.</source>
        <translation>Wählen Sie einen Feed, um seine Angaben zu sehen.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected News Feed?</source>
        <translation>Möchten Sie den gewählten Feed wirklich löschen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>OPML Files (*.opml)</source>
        <translation>OPML-Dateien (*.opml)</translation>
    </message>
    <message>
        <source>Import Complete.</source>
        <translation>Import abgeschlossen.</translation>
    </message>
    <message>
        <source>Successfully Updated News Sources!</source>
        <translation>Nachrichtenquellen aktualisiert!</translation>
    </message>
    <message>
        <source>Error: Could not download News Sources!</source>
        <translation>Fehler: Die Nachrichtenquellen konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>%1 anhaken</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Haken bei %1 entfernen</translation>
    </message>
</context>
<context>
    <name>TpreviewWindow</name>
    <message>
        <source>The preview&apos;s browser (%1) cannot be loaded: %2</source>
        <translation>Der Browser der Vorschau (%1) kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation>Meine Sites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Proxy einrichten</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Passiver Modus</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Verbunden bleiben</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Lokaler Startordner</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Zeitlimit (s)</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Startordner auf dem Host</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Möchten Sie das Site-Profil %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Connection Type %1</source>
        <translation>Verbindungsart %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Initial Host Folder %1</source>
        <translation>Startordner auf dem Host %1</translation>
    </message>
    <message>
        <source>Taken from the address: %1.</source>
        <translation>Aus der Adresse übernommen: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Fehler 1: Die Serverprofile konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Set Master Password...</source>
        <translation>Master-Passwort festlegen...</translation>
    </message>
    <message>
        <source>site passwords</source>
        <translation>die Passwörter der Sites</translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>

Choose one of the &quot;FTP + SSL&quot; connection types for this site in &quot;My Sites&quot; and connect again.</source>
        <translation>

Wählen Sie für diese Site in „Meine Sites“ eine der Verbindungsarten „FTP + SSL“ und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>Remote Server</source>
        <translation>Entfernter Server</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Entfernter Pfad:</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Serververzeichnis</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Dateien hierher hochladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbinde mit %1</translation>
    </message>
    <message>
        <source>

Someone may be posing as your server. Connect only if your hosting provider told you the key changed and gave you the new fingerprint. Trust the new key and connect?</source>
        <translation>

Jemand könnte sich als Ihr Server ausgeben. Verbinden Sie sich nur, wenn Ihr Hosting-Anbieter Ihnen die Änderung des Schlüssels mitgeteilt und den neuen Fingerabdruck genannt hat. Dem neuen Schlüssel vertrauen und verbinden?</translation>
    </message>
    <message>
        <source>

Trust it only if this is the fingerprint your hosting provider gave you. Trust this server and connect?</source>
        <translation>

Vertrauen Sie ihm nur, wenn dies der Fingerabdruck ist, den Ihr Hosting-Anbieter Ihnen genannt hat. Diesem Server vertrauen und verbinden?</translation>
    </message>
    <message>
        <source>Changed Server Key</source>
        <translation>Geänderter Serverschlüssel</translation>
    </message>
    <message>
        <source>Untrusted Server</source>
        <translation>Nicht vertrauenswürdiger Server</translation>
    </message>
    <message>
        <source>Password for %1</source>
        <translation>Passwort für %1</translation>
    </message>
    <message>
        <source>Password of the user &quot;%1&quot; on %2:</source>
        <translation>Passwort des Benutzers „%1“ auf %2:</translation>
    </message>
    <message>
        <source>No password given: not connected.</source>
        <translation>Kein Passwort angegeben: nicht verbunden.</translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation>Entfernter Server - %1</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation>Entfernter Pfad: %1</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>Nicht verbunden: Es wurde nichts hochgeladen.</translation>
    </message>
    <message>
        <source>Uploading file %1 of %2: %3...</source>
        <translation>Lade Datei %1 von %2 hoch: %3...</translation>
    </message>
    <message>
        <source>File %1 of %2 - %3 of %4</source>
        <translation>Datei %1 von %2 - %3 von %4</translation>
    </message>
    <message>
        <source> at %1/s</source>
        <translation> mit %1/s</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, noch etwa %1 s</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>Password of the login &quot;%1&quot; on the proxy %2:</source>
        <translation>Passwort der Anmeldung „%1“ am Proxy %2:</translation>
    </message>
    <message>
        <source>No proxy password given: not connected.</source>
        <translation>Kein Proxy-Passwort eingegeben: nicht verbunden.</translation>
    </message>
</context>
<context>
    <name>TwMain</name>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert…</translation>
    </message>
    <message>
        <source>Save changes to current file?</source>
        <translation>Änderungen an der aktuellen Datei speichern?</translation>
    </message>
    <message>
        <source>Tickerine Files (*.settings *.xml)</source>
        <translation>Tickerine-Dateien (*.settings *.xml)</translation>
    </message>
    <message>
        <source>Tickerine Files (*.xml)</source>
        <translation>Tickerine-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Create and Upload</source>
        <translation>Erstellen und hochladen</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save Tickerine</source>
        <translation>Tickerine speichern</translation>
    </message>
    <message>
        <source>P&amp;ublish</source>
        <translation>&amp;Veröffentlichen</translation>
    </message>
    <message>
        <source>Publish to the Web</source>
        <translation>Im Web veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Vor&amp;schau</translation>
    </message>
    <message>
        <source>Preview your Tickerine</source>
        <translation>Vorschau Ihres Tickerine</translation>
    </message>
    <message>
        <source>Get Co&amp;de</source>
        <translation>&amp;Code holen</translation>
    </message>
    <message>
        <source>Get the HTML Code for this Tickerine</source>
        <translation>Den HTML-Code für dieses Tickerine holen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a New Tickerine</source>
        <translation>Ein neues Tickerine erstellen</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>Ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>Open a Tickerine</source>
        <translation>Ein Tickerine öffnen</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>My News</source>
        <translation>Meine Nachrichten</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 — modified</source>
        <translation>%1 — geändert</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Import OPML File...</source>
        <translation>OPML-Datei importieren...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>Download Latest News Sources</source>
        <translation>Neueste Nachrichtenquellen herunterladen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Loading the news sources</source>
        <translation>Laden der Nachrichtenquellen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 failed.

%2</source>
        <translation>%1 ist fehlgeschlagen.

%2</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>You must check a News Feed or Tickerine wont work!</source>
        <translation>Haken Sie einen Feed an, sonst funktioniert Tickerine nicht!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: the file does not exist.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Hochladen läuft</translation>
    </message>
    <message>
        <source>This ticker is being uploaded. Stop the upload and close the ticker? The server keeps the set it had before.</source>
        <translation>Dieser Ticker wird gerade hochgeladen. Das Hochladen abbrechen und den Ticker schließen? Der Server behält die Dateien, die er vorher hatte.</translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation>Kurztipps</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TwindowProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation>Proxyserver</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Proxy-Hostname:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Proxy-Anmeldung:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Proxy-Passwort:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>the proxy password</source>
        <translation>das Proxy-Passwort</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>This feed is not shown: its address %1 is on a private network or this computer, which the published ticker&apos;s loader refuses too.</source>
        <translation>Dieser Feed wird nicht angezeigt: Seine Adresse %1 liegt in einem privaten Netz oder auf diesem Computer, was auch der PHP-Lader des veröffentlichten Tickers ablehnt.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message>
        <source>Note: current web browsers no longer play Flash. Choose &quot;Player: HTML5&quot; in the Designer to show this ticker in every browser.</source>
        <translation>Hinweis: Aktuelle Webbrowser spielen kein Flash mehr ab. Wählen Sie im Designer „Player: HTML5“, damit dieser Ticker in jedem Browser läuft.</translation>
    </message>
</context>
</TS>
