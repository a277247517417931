<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CatalogueDownload</name>
    <message>
        <source>HTTP status %1</source>
        <translation>Statut HTTP %1</translation>
    </message>
    <message>
        <source>The response is not a news source catalogue</source>
        <translation>La réponse n&apos;est pas un catalogue de sources de nouvelles</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>EntryStyleModel</name>
    <message>
        <source>The settings file names pictures in other folders; only plain file names beside it are used, so these are left out: %1.</source>
        <translation>Le fichier de réglages cite des images d&apos;autres dossiers ; seuls les simples noms de fichiers placés à côté de lui sont utilisés, donc celles-ci sont ignorées : %1.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; could not be loaded.</source>
        <translation>L&apos;image de fond « %1 » n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The button image &quot;%1&quot; could not be loaded.</source>
        <translation>L&apos;image du bouton « %1 » n&apos;a pas pu être chargée.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>« %1 » n&apos;est pas une couleur valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the colour range</source>
        <translation>« %1 » est hors de la plage des couleurs</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>Le document dépasse %1 octets</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot;, which could not be read, as &quot;%2&quot;: %3. It was not written over.</source>
        <translation>Impossible de garder une copie de « %1 », illisible, sous le nom « %2 » : %3. Le fichier n&apos;a pas été écrasé.</translation>
    </message>
    <message>
        <source>it is not a Tickerine settings file.</source>
        <translation>ce n&apos;est pas un fichier de réglages Tickerine.</translation>
    </message>
    <message>
        <source>Could not save into &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer dans « %1 » : %2</translation>
    </message>
    <message>
        <source>another save into this folder has not ended</source>
        <translation>un autre enregistrement dans ce dossier n&apos;est pas terminé</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the folder cannot be locked</source>
        <translation>le dossier ne peut pas être verrouillé</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>un dossier occupe sa place</translation>
    </message>
</context>
<context>
    <name>Fblog</name>
    <message>
        <source>Entry font: %1</source>
        <translation>Police de l&apos;entrée : %1</translation>
    </message>
    <message>
        <source>Tab or the arrow keys go from line to line; Space edits the line&apos;s font</source>
        <translation>Tab ou les flèches passent d&apos;une ligne à l&apos;autre ; Espace modifie la police de la ligne</translation>
    </message>
</context>
<context>
    <name>FeedSnapshotProgress</name>
    <message>
        <source>Copying the news feeds for the web host...</source>
        <translation>Copie des flux pour l&apos;hébergeur web...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Feed %1: %2 (%3)
</source>
        <translation>Flux %1 : %2 (%3)
</translation>
    </message>
    <message>
        <source>These feeds lead to an address on a private network or on this computer:

%1
Copy them into the output set anyway? Choose Yes only if you know these addresses and want what they answer published on your web site.</source>
        <translation>Ces flux mènent à une adresse d&apos;un réseau privé ou de cet ordinateur :

%1
Les copier quand même dans les fichiers de sortie ? Choisissez Oui seulement si vous connaissez ces adresses et voulez publier leurs réponses sur votre site web.</translation>
    </message>
</context>
<context>
    <name>FeedSnapshots</name>
    <message>
        <source>its address %1 is on a private network or this computer</source>
        <translation>son adresse %1 est sur un réseau privé ou sur cet ordinateur</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the transfer failed</source>
        <translation>le transfert a échoué</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>statut HTTP %1</translation>
    </message>
    <message>
        <source>its character set &quot;%1&quot; is not known</source>
        <translation>son jeu de caractères « %1 » est inconnu</translation>
    </message>
    <message>
        <source>it is not valid %1</source>
        <translation>son contenu n&apos;est pas du %1 valide</translation>
    </message>
    <message>
        <source>the answer is not XML: it begins with &quot;%1&quot;</source>
        <translation>la réponse n&apos;est pas du XML : elle commence par « %1 »</translation>
    </message>
    <message>
        <source>the feed is not well-formed XML: %1 (line %2, column %3)</source>
        <translation>le flux n&apos;est pas du XML bien formé : %1 (ligne %2, colonne %3)</translation>
    </message>
    <message>
        <source>the feed has no entries (no RSS item or Atom entry)</source>
        <translation>le flux n&apos;a aucune entrée (ni item RSS ni entrée Atom)</translation>
    </message>
    <message>
        <source>Feed %1 (%2) was not copied: %3.</source>
        <translation>Le flux %1 (%2) n&apos;a pas été copié : %3.</translation>
    </message>
</context>
<context>
    <name>Fmovie</name>
    <message>
        <source>Size %1 x %2</source>
        <translation>Taille %1 x %2</translation>
    </message>
</context>
<context>
    <name>MasterPasswordPrompt</name>
    <message>
        <source>Master password for the passwords saved in %1:</source>
        <translation>Mot de passe principal des mots de passe enregistrés dans %1 :</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Mot de passe principal</translation>
    </message>
    <message>
        <source>That master password is wrong. Master password for the passwords saved in %1:</source>
        <translation>Ce mot de passe principal est incorrect. Mot de passe principal des mots de passe enregistrés dans %1 :</translation>
    </message>
    <message>
        <source>Set Master Password</source>
        <translation>Définir le mot de passe principal</translation>
    </message>
    <message>
        <source>Passwords you save will be kept encrypted with this master password in %1. It is asked for once each time Tickerine runs, and it cannot be recovered. Master password:</source>
        <translation>Les mots de passe enregistrés seront conservés chiffrés avec ce mot de passe principal dans %1. Il est demandé une fois à chaque lancement de Tickerine et ne peut pas être récupéré. Mot de passe principal :</translation>
    </message>
    <message>
        <source>Type the master password again:</source>
        <translation>Saisissez de nouveau le mot de passe principal :</translation>
    </message>
    <message>
        <source>The two master passwords differ; nothing was set.</source>
        <translation>Les deux mots de passe principaux diffèrent ; rien n’a été défini.</translation>
    </message>
    <message>
        <source>The master password could not be set: %1 could not be written.</source>
        <translation>Le mot de passe principal n’a pas pu être défini : impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered, so %1 are not saved on this computer: you are asked for them when you connect. Set a master password to keep them encrypted in %2.</source>
        <translation>Aucun trousseau (Secret Service) n’a répondu : %1 ne sont donc pas enregistrés sur cet ordinateur et vous sont demandés à la connexion. Définissez un mot de passe principal pour les conserver chiffrés dans %2.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2, which was not given, so you are asked for them when you connect.</source>
        <translation>Aucun trousseau (Secret Service) n’a répondu : %1 sont conservés chiffrés avec votre mot de passe principal dans %2 ; il n’a pas été saisi, ils vous sont donc demandés à la connexion.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2.</source>
        <translation>Aucun trousseau (Secret Service) n’a répondu : %1 sont conservés chiffrés avec votre mot de passe principal dans %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n password(s) saved by an earlier version were kept in %1 in a form anyone with a copy of that file could read. No keyring answered and no master password was given, so they have been removed from the file. You will be asked for them when you connect; to keep them, set a master password and type them again.</source>
        <translation>
            <numerusform>%n mot de passe enregistré par une version précédente était conservé dans %1 sous une forme lisible par quiconque possède une copie de ce fichier. Aucun trousseau n’a répondu et aucun mot de passe principal n’a été saisi : il a donc été retiré du fichier. Il vous sera demandé à la connexion ; pour le conserver, définissez un mot de passe principal et saisissez-le de nouveau.</numerusform>
            <numerusform>%n mots de passe enregistrés par une version précédente étaient conservés dans %1 sous une forme lisible par quiconque possède une copie de ce fichier. Aucun trousseau n’a répondu et aucun mot de passe principal n’a été saisi : ils ont donc été retirés du fichier. Ils vous seront demandés à la connexion ; pour les conserver, définissez un mot de passe principal et saisissez-les de nouveau.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishSession</name>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Site introuvable. Vérifiez que vous êtes connecté à Internet et que le nom d&apos;hôte est bien orthographié.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation>Erreur de connexion : le nom d&apos;utilisateur et/ou le mot de passe sont incorrects.
<byte value="xd"/>Vérifiez les réglages du serveur et réessayez.</translation>
    </message>
    <message>
        <source>The server accepts logins only over an encrypted connection (FTP with SSL); the user name and password were not checked.</source>
        <translation>Le serveur n&apos;accepte les connexions que par une liaison chiffrée (FTP avec SSL) ; le nom d&apos;utilisateur et le mot de passe n&apos;ont pas été vérifiés.</translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation>ENVOI : %1</translation>
    </message>
    <message>
        <source>FAILED: %1: %2</source>
        <translation>ÉCHEC : %1 : %2</translation>
    </message>
    <message>
        <source>The site &quot;%1&quot; has no saved password: enter the password of the user &quot;%2&quot;.</source>
        <translation>Le site « %1 » n&apos;a pas de mot de passe enregistré : saisissez le mot de passe de l&apos;utilisateur « %2 ».</translation>
    </message>
    <message>
        <source>Through the proxy %1:%2</source>
        <translation>Par le proxy %1:%2</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>type %1</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>port %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>dossier %1</translation>
    </message>
    <message>
        <source>The Host Name &quot;%1&quot; gives the server %2, %3.</source>
        <translation>Le nom d&apos;hôte « %1 » donne le serveur %2, %3.</translation>
    </message>
    <message>
        <source>

The server said: %1</source>
        <translation>

Le serveur a répondu : %1</translation>
    </message>
    <message>
        <source>The server %1 identified itself with a certificate or key that is not trusted yet:

%2</source>
        <translation>Le serveur %1 s&apos;est identifié avec un certificat ou une clé qui n&apos;est pas encore approuvé :

%2</translation>
    </message>
    <message>
        <source>This server&apos;s key has changed since you trusted it.

Trusted: %1
Now: %2</source>
        <translation>La clé de ce serveur a changé depuis que vous l&apos;avez approuvée.

Approuvée : %1
Maintenant : %2</translation>
    </message>
    <message>
        <source>the server refused the connection (nothing listens on port %1).</source>
        <translation>le serveur a refusé la connexion (rien n&apos;écoute sur le port %1).</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds.</source>
        <translation>le serveur n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Connexion à %1 impossible : %2</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connecté.</translation>
    </message>
    <message>
        <source>Server fingerprint: %1</source>
        <translation>Empreinte du serveur : %1</translation>
    </message>
    <message>
        <source>The remote folder &quot;%1&quot; cannot be opened on %2: %3
Nothing was uploaded. Check the site&apos;s Initial Host Folder.</source>
        <translation>Le dossier distant « %1 » ne peut pas être ouvert sur %2 : %3
Rien n&apos;a été envoyé. Vérifiez le dossier initial sur l&apos;hôte du site.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Un envoi est en cours.</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>Non connecté : rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>%1 is on the server already and is kept: the settings and news are published for the Flash page that plays it.</source>
        <translation>%1 est déjà sur le serveur et est conservé : les réglages et les nouvelles sont publiés pour la page Flash qui le lit.</translation>
    </message>
    <message>
        <source>Removing %1 temporary files an earlier upload left behind.</source>
        <translation>Suppression de %1 fichiers temporaires laissés par un envoi précédent.</translation>
    </message>
    <message>
        <source>
No file was put in place: the site keeps its previous files.</source>
        <translation>
Aucun fichier n&apos;a été mis en place : le site garde ses fichiers précédents.</translation>
    </message>
    <message>
        <source>Putting %1 files in place.</source>
        <translation>Mise en place de %1 fichiers.</translation>
    </message>
    <message>
        <source>The files were published, but the settings file could not be written: %1</source>
        <translation>Les fichiers ont été publiés, mais le fichier de réglages n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Published %1 files to %2 at %3</source>
        <translation>%1 fichiers publiés sur %2 à %3</translation>
    </message>
    <message>
        <source> (the Flash player %1 on the server was kept)</source>
        <translation> (le lecteur Flash %1 sur le serveur a été conservé)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>The proxy %1 needs the password of its login &quot;%2&quot;.</source>
        <translation>Le proxy %1 demande le mot de passe de l’identifiant « %2 ».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: %3</source>
        <translation>Connexion à %1 par le proxy %2 impossible : %3</translation>
    </message>
    <message>
        <source>it asks for a user name and password; enter them in Proxy Setup.</source>
        <translation>il demande un nom d’utilisateur et un mot de passe ; saisissez-les dans « Configuration du proxy ».</translation>
    </message>
    <message>
        <source>it refused the user name or password of the login &quot;%1&quot;; check them in Proxy Setup.</source>
        <translation>il a refusé le nom d’utilisateur ou le mot de passe de l’identifiant « %1 » ; vérifiez-les dans « Configuration du proxy ».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: nothing answers at the proxy&apos;s address; check it in Proxy Setup.</source>
        <translation>Connexion à %1 par le proxy %2 impossible : rien ne répond à l’adresse du proxy ; vérifiez-la dans « Configuration du proxy ».</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: the proxy could not reach the server (%3).</source>
        <translation>Connexion à %1 par le proxy %2 impossible : le proxy n’a pas pu joindre le serveur (%3).</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 cannot start.

%2</source>
        <translation>%1 ne peut pas démarrer.

%2</translation>
    </message>
    <message>
        <source>Close the &quot;%1&quot; window first, then open %2 again.</source>
        <translation>Fermez d&apos;abord la fenêtre « %1 », puis ouvrez de nouveau %2.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>The command failed.

</source>
        <translation>La commande a échoué.

</translation>
    </message>
</context>
<context>
    <name>TDesignerPanel</name>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Gauche et droite</translation>
    </message>
    <message>
        <source>Up and Down</source>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <source>Bold </source>
        <translation>Gras </translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Bold and Italic</source>
        <translation>Gras et italique</translation>
    </message>
    <message>
        <source>Read by the server (PHP loader)</source>
        <translation>Lus par le serveur (chargeur PHP)</translation>
    </message>
    <message>
        <source>Copied when publishing (any web host)</source>
        <translation>Copiés à la publication (tout hébergeur)</translation>
    </message>
    <message>
        <source>The entries move 1200 / S pixels per second, where S is the &quot;Scroll Speed:&quot; value from 10 (Fast, 120 pixels per second) to 100 (Slow, 12 pixels per second)</source>
        <translation>Les entrées avancent de 1200 / S pixels par seconde, où S est la valeur de « Vitesse de défilement : » de 10 (Rapide, 120 pixels par seconde) à 100 (Lent, 12 pixels par seconde)</translation>
    </message>
    <message>
        <source>Each headline stops for P / 20 seconds, where P is the &quot;Headline Pause:&quot; value from 0 (Short, no stop) to 300 (Long, 15 seconds)</source>
        <translation>Chaque titre s&apos;arrête P / 20 secondes, où P est la valeur de « Pause du titre : » de 0 (Courte, sans arrêt) à 300 (Longue, 15 secondes)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>Couleur du dégradé</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Afficher la bordure</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Sens de défilement</translation>
    </message>
    <message>
        <source>Transition Color</source>
        <translation>Couleur de transition</translation>
    </message>
    <message>
        <source>Only Show Headlines</source>
        <translation>Afficher seulement les titres</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Vitesse de défilement</translation>
    </message>
    <message>
        <source>Headline Pause</source>
        <translation>Pause du titre</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de la police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de la police</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Style de la police</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Show Border:</source>
        <translation>Bordure :</translation>
    </message>
    <message>
        <source>Dashed:</source>
        <translation>Tirets :</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Couleur de la bordure :</translation>
    </message>
    <message>
        <source>Scroll Direction:</source>
        <translation>Sens de défilement :</translation>
    </message>
    <message>
        <source>Transition Color:</source>
        <translation>Couleur de transition :</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>Vitesse de défilement :</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Headline Pause:</source>
        <translation>Pause du titre :</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Courte</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longue</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Lecteur :</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <translation>Flux :</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>First Gradient Color</source>
        <translation>Première couleur du dégradé</translation>
    </message>
    <message>
        <source>Second Gradient Color</source>
        <translation>Seconde couleur du dégradé</translation>
    </message>
    <message>
        <source>Gradient Colors:</source>
        <translation>Couleurs du dégradé :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Font Face:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Couleur de la police :</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Font Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be copied into the folder &quot;%2&quot;.</source>
        <translation>L&apos;image « %1 » n&apos;a pas pu être copiée dans le dossier « %2 ».</translation>
    </message>
    <message>
        <source> On</source>
        <translation> activé</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> désactivé</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>headline</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>author</source>
        <translation>auteur</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>All Images (*.png *.jpg *.jpeg *.gif *.bmp);;PNG Images (*.png);;JPEG Images (*.jpg *.jpeg);;GIF Images (*.gif);;Bitmap Images (*.bmp);;Any File (*)</source>
        <translation>Toutes les images (*.png *.jpg *.jpeg *.gif *.bmp);;Images PNG (*.png);;Images JPEG (*.jpg *.jpeg);;Images GIF (*.gif);;Images bitmap (*.bmp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Choose a Background Picture</source>
        <translation>Choisir une image de fond</translation>
    </message>
    <message>
        <source>Font of the %1 line</source>
        <translation>Police de la ligne « %1 »</translation>
    </message>
    <message>
        <source>The ticker&apos;s width on the page, in pixels</source>
        <translation>La largeur du bandeau sur la page, en pixels</translation>
    </message>
    <message>
        <source>The ticker&apos;s height on the page, in pixels</source>
        <translation>La hauteur du bandeau sur la page, en pixels</translation>
    </message>
    <message>
        <source>How the entry box is filled: one colour, a gradient or a tiled picture</source>
        <translation>Le remplissage du cadre des entrées : une couleur, un dégradé ou une image en mosaïque</translation>
    </message>
    <message>
        <source>The colour of the entry box</source>
        <translation>La couleur du cadre des entrées</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the top-left corner</source>
        <translation>La couleur du dégradé dans le coin supérieur gauche</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the bottom-right corner</source>
        <translation>La couleur du dégradé dans le coin inférieur droit</translation>
    </message>
    <message>
        <source>Choose a picture to tile over the entry box (PNG, JPEG, GIF or BMP); you can also drop one here</source>
        <translation>Choisir une image à répéter sur le cadre des entrées (PNG, JPEG, GIF ou BMP) ; vous pouvez aussi en déposer une ici</translation>
    </message>
    <message>
        <source>The picture tiled over the entry box</source>
        <translation>L&apos;image répétée sur le cadre des entrées</translation>
    </message>
    <message>
        <source>How solid the entry box and its gradient are: 100 % hides what is behind them, 0 % shows only the ticker&apos;s colour</source>
        <translation>L&apos;opacité du cadre des entrées et de son dégradé : 100 % cache ce qui est derrière, 0 % ne montre que la couleur du bandeau</translation>
    </message>
    <message>
        <source>Draw a line around the entry box</source>
        <translation>Tracer une ligne autour du cadre des entrées</translation>
    </message>
    <message>
        <source>Draw the entry box&apos;s line dotted rather than solid</source>
        <translation>Tracer la ligne du cadre des entrées en pointillé plutôt qu&apos;en continu</translation>
    </message>
    <message>
        <source>The colour of the line around the entry box</source>
        <translation>La couleur de la ligne autour du cadre des entrées</translation>
    </message>
    <message>
        <source>Whether the entries move sideways or upwards</source>
        <translation>Si les entrées défilent latéralement ou vers le haut</translation>
    </message>
    <message>
        <source>The ticker&apos;s own colour, seen around and behind the entry box</source>
        <translation>La couleur propre du bandeau, visible autour et derrière le cadre des entrées</translation>
    </message>
    <message>
        <source>Show each entry&apos;s headline only, without author, date and text</source>
        <translation>N&apos;afficher que le titre de chaque entrée, sans auteur, date ni texte</translation>
    </message>
    <message>
        <source>HTML5 plays in every browser; Flash needs the Flash plug-in</source>
        <translation>HTML5 fonctionne dans tous les navigateurs ; Flash exige le module Flash</translation>
    </message>
    <message>
        <source>Read by the server: the PHP loader fetches the feeds when a visitor comes (needs PHP). Copied when publishing: copies go up with the ticker (any web host)</source>
        <translation>Lus par le serveur : le chargeur PHP récupère les flux à chaque visite (PHP requis). Copiés à la publication : des copies sont envoyées avec le bandeau (tout hébergeur)</translation>
    </message>
    <message>
        <source>The typeface of the selected line</source>
        <translation>La police de la ligne choisie</translation>
    </message>
    <message>
        <source>The colour of the selected line</source>
        <translation>La couleur de la ligne choisie</translation>
    </message>
    <message>
        <source>The size of the selected line, in points</source>
        <translation>La taille de la ligne choisie, en points</translation>
    </message>
    <message>
        <source>Regular, bold, italic or both for the selected line</source>
        <translation>Normal, gras, italique ou les deux pour la ligne choisie</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Files to Upload</source>
        <translation>Fichiers à envoyer</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Fichiers nécessaires</translation>
    </message>
    <message>
        <source>When you put your news online you need to upload all of the files listed below:</source>
        <translation>Pour mettre vos nouvelles en ligne, envoyez tous les fichiers ci-dessous :</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Ces fichiers se trouvent dans :</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your Tickerine to appear.</source>
        <translation>Copiez et collez ce code dans chaque page où votre Tickerine doit apparaître.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Assistant de profil de serveur</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nom du profil de serveur</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Quel nom voulez-vous donner à ce profil de serveur ?</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Nom d&apos;utilisateur et mot de passe</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Quels nom d&apos;utilisateur et mot de passe utilisez-vous pour vous connecter à ce serveur ?</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nom d&apos;hôte</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Quel est le nom d&apos;hôte par défaut de ce serveur ?</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Utilisez-vous un serveur proxy ou SOCKS pour accéder à Internet ?</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Félicitations, la configuration du serveur est terminée.</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Assistant de profil de serveur (étape %1 sur 5)</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nom du profil : (exemple : Mon site perso)</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Hostname: (ftp.example.com)</source>
        <translation>Nom d&apos;hôte : (ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Dossier par défaut sur l&apos;hôte : (facultatif)</translation>
    </message>
    <message>
        <source>Default folder on host</source>
        <translation>Dossier par défaut sur l&apos;hôte</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>Non, je ne sais même pas ce que c&apos;est.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Oui, j&apos;utilise un serveur proxy ou SOCKS.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add News Feed</source>
        <translation>Ajouter un flux</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>Informations du flux</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>URL du flux :</translation>
    </message>
    <message>
        <source>You must add a name to your News Feed.</source>
        <translation>Vous devez donner un nom à votre flux.</translation>
    </message>
    <message>
        <source>You must add a Feed URL to your News Feed.</source>
        <translation>Vous devez indiquer l&apos;URL de votre flux.</translation>
    </message>
</context>
<context>
    <name>Tfeedinfowin</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>News Feed</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>Informations du flux</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>URL du flux :</translation>
    </message>
    <message>
        <source>Site URL:</source>
        <translation>URL du site :</translation>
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
        <translation>HTML nécessaire</translation>
    </message>
    <message>
        <source>You will need to put this html in the page you want your news to appear. Press the Copy button to copy it to the clipboard, then open your web page and paste it where you want the news to appear.</source>
        <translation>Placez ce HTML dans la page où vos nouvelles doivent apparaître. Cliquez sur le bouton de copie pour le copier dans le presse-papiers, puis ouvrez votre page web et collez-le là où les nouvelles doivent apparaître.</translation>
    </message>
    <message>
        <source>Copy HTML to Clipboard</source>
        <translation>Copier le HTML dans le presse-papiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TickerDocument</name>
    <message>
        <source>Some feeds could not be copied for the web host; the ticker keeps their previous copies, if any.</source>
        <translation>Certains flux n&apos;ont pas pu être copiés pour l&apos;hébergeur web ; le bandeau garde leurs copies précédentes, s&apos;il y en a.</translation>
    </message>
</context>
<context>
    <name>TlinkWindow</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Par défaut de la page (aucune)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Même cadre (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Page entière (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nouvelle fenêtre du navigateur (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Cadre parent (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Insérer un lien</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Texte du lien</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Options du lien</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TnewsEditor</name>
    <message>
        <source>My News</source>
        <translation>Mes nouvelles</translation>
    </message>
    <message>
        <source>News History</source>
        <translation>Historique des nouvelles</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Save Entry</source>
        <translation>Enregistrer l&apos;entrée</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Here are your news entries. Click on one to edit or delete it.</source>
        <translation>Voici vos entrées. Cliquez sur l&apos;une d&apos;elles pour la modifier ou la supprimer.</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Delete the Selected Blog Entry</source>
        <translation>Supprimer l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Modifier l&apos;entrée</translation>
    </message>
    <message>
        <source>Edit the Selected Blog Entry</source>
        <translation>Modifier l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Entry Title:</source>
        <translation>Titre de l&apos;entrée :</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Enregistrer ?</translation>
    </message>
    <message>
        <source>Would you like to save changes to the current entry?</source>
        <translation>Voulez-vous enregistrer les modifications de l&apos;entrée en cours ?</translation>
    </message>
    <message>
        <source>The date of this entry (&quot;%1&quot;) could not be read; today&apos;s date is shown in its place.</source>
        <translation>La date de cette entrée (« %1 ») est illisible ; la date du jour est affichée à sa place.</translation>
    </message>
    <message>
        <source>The time of this entry (&quot;%1&quot;) could not be read; the current time is shown in its place.</source>
        <translation>L&apos;heure de cette entrée (« %1 ») est illisible ; l&apos;heure actuelle est affichée à sa place.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this entry?</source>
        <translation>Voulez-vous vraiment supprimer cette entrée ?</translation>
    </message>
</context>
<context>
    <name>TnewsSourcePanel</name>
    <message>
        <source>Select the Site you want to get your news from:</source>
        <translation>Choisissez le site d&apos;où viendront vos nouvelles :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Your custom news sources file could not be read. It was kept as &quot;%1&quot; before the new list was saved.</source>
        <translation>Votre fichier de sources personnalisées est illisible. Il a été conservé sous « %1 » avant l&apos;enregistrement de la nouvelle liste.</translation>
    </message>
    <message>
        <source>You must select a Feed to view its info.</source>
        <translation>Vous devez choisir un flux pour voir ses informations.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected News Feed?</source>
        <translation>Voulez-vous vraiment supprimer le flux sélectionné ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>OPML Files (*.opml)</source>
        <translation>Fichiers OPML (*.opml)</translation>
    </message>
    <message>
        <source>Import Complete.</source>
        <translation>Importation terminée.</translation>
    </message>
    <message>
        <source>Successfully Updated News Sources!</source>
        <translation>Sources de nouvelles mises à jour !</translation>
    </message>
    <message>
        <source>Error: Could not download News Sources!</source>
        <translation>Erreur : impossible de télécharger les sources de nouvelles !</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Cocher %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Décocher %1</translation>
    </message>
</context>
<context>
    <name>TpreviewWindow</name>
    <message>
        <source>The preview&apos;s browser (%1) cannot be loaded: %2</source>
        <translation>Le navigateur de l&apos;aperçu (%1) ne peut pas être chargé : %2</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation>Mes sites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Configuration du proxy</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Mode passif</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Dossier local initial</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nom d&apos;hôte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Délai (s)</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Dossier initial sur l&apos;hôte</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Voulez-vous vraiment supprimer le profil de site %1 ?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Connection Type %1</source>
        <translation>Type de connexion %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Initial Host Folder %1</source>
        <translation>Dossier initial sur l&apos;hôte %1</translation>
    </message>
    <message>
        <source>Taken from the address: %1.</source>
        <translation>Repris de l&apos;adresse : %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Erreur 1 : impossible d&apos;enregistrer les profils de serveur.</translation>
    </message>
    <message>
        <source>Set Master Password...</source>
        <translation>Définir le mot de passe principal...</translation>
    </message>
    <message>
        <source>site passwords</source>
        <translation>les mots de passe des sites</translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>

Choose one of the &quot;FTP + SSL&quot; connection types for this site in &quot;My Sites&quot; and connect again.</source>
        <translation>

Choisissez pour ce site l&apos;un des types de connexion « FTP + SSL » dans « Mes sites » et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Remote Server</source>
        <translation>Serveur distant</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Chemin distant :</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Dossier du serveur</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Envoyer les fichiers ici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <source>

Someone may be posing as your server. Connect only if your hosting provider told you the key changed and gave you the new fingerprint. Trust the new key and connect?</source>
        <translation>

Quelqu&apos;un se fait peut-être passer pour votre serveur. Ne vous connectez que si votre hébergeur vous a annoncé le changement de clé et donné la nouvelle empreinte. Approuver la nouvelle clé et se connecter ?</translation>
    </message>
    <message>
        <source>

Trust it only if this is the fingerprint your hosting provider gave you. Trust this server and connect?</source>
        <translation>

Ne l&apos;approuvez que si c&apos;est l&apos;empreinte que votre hébergeur vous a donnée. Approuver ce serveur et se connecter ?</translation>
    </message>
    <message>
        <source>Changed Server Key</source>
        <translation>Clé du serveur modifiée</translation>
    </message>
    <message>
        <source>Untrusted Server</source>
        <translation>Serveur non approuvé</translation>
    </message>
    <message>
        <source>Password for %1</source>
        <translation>Mot de passe pour %1</translation>
    </message>
    <message>
        <source>Password of the user &quot;%1&quot; on %2:</source>
        <translation>Mot de passe de l&apos;utilisateur « %1 » sur %2 :</translation>
    </message>
    <message>
        <source>No password given: not connected.</source>
        <translation>Aucun mot de passe saisi : non connecté.</translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation>Serveur distant - %1</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation>Chemin distant : %1</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>Non connecté : rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Uploading file %1 of %2: %3...</source>
        <translation>Envoi du fichier %1 sur %2 : %3...</translation>
    </message>
    <message>
        <source>File %1 of %2 - %3 of %4</source>
        <translation>Fichier %1 sur %2 - %3 sur %4</translation>
    </message>
    <message>
        <source> at %1/s</source>
        <translation> à %1/s</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, environ %1 s restantes</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>Password of the login &quot;%1&quot; on the proxy %2:</source>
        <translation>Mot de passe de l’identifiant « %1 » sur le proxy %2 :</translation>
    </message>
    <message>
        <source>No proxy password given: not connected.</source>
        <translation>Aucun mot de passe de proxy saisi : pas de connexion.</translation>
    </message>
</context>
<context>
    <name>TwMain</name>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Save changes to current file?</source>
        <translation>Enregistrer les modifications du fichier en cours ?</translation>
    </message>
    <message>
        <source>Tickerine Files (*.settings *.xml)</source>
        <translation>Fichiers Tickerine (*.settings *.xml)</translation>
    </message>
    <message>
        <source>Tickerine Files (*.xml)</source>
        <translation>Fichiers Tickerine (*.xml)</translation>
    </message>
    <message>
        <source>Create and Upload</source>
        <translation>Créer et envoyer</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save Tickerine</source>
        <translation>Enregistrer le Tickerine</translation>
    </message>
    <message>
        <source>P&amp;ublish</source>
        <translation>P&amp;ublier</translation>
    </message>
    <message>
        <source>Publish to the Web</source>
        <translation>Publier sur le Web</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Preview your Tickerine</source>
        <translation>Aperçu de votre Tickerine</translation>
    </message>
    <message>
        <source>Get Co&amp;de</source>
        <translation>Obtenir le co&amp;de</translation>
    </message>
    <message>
        <source>Get the HTML Code for this Tickerine</source>
        <translation>Obtenir le code HTML de ce Tickerine</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a New Tickerine</source>
        <translation>Créer un nouveau Tickerine</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Ouvrir ...</translation>
    </message>
    <message>
        <source>Open a Tickerine</source>
        <translation>Ouvrir un Tickerine</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>My News</source>
        <translation>Mes nouvelles</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 — modified</source>
        <translation>%1 — modifié</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Import OPML File...</source>
        <translation>Importer un fichier OPML...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Download Latest News Sources</source>
        <translation>Télécharger les dernières sources de nouvelles</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Loading the news sources</source>
        <translation>Le chargement des sources de nouvelles</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 failed.

%2</source>
        <translation>%1 : échec.

%2</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Enregistrer ?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>You must check a News Feed or Tickerine wont work!</source>
        <translation>Vous devez cocher un flux, sinon Tickerine ne fonctionnera pas !</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: the file does not exist.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>This ticker is being uploaded. Stop the upload and close the ticker? The server keeps the set it had before.</source>
        <translation>Ce bandeau est en cours d’envoi. Arrêter l’envoi et fermer le bandeau ? Le serveur garde les fichiers qu’il avait avant.</translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TwindowProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation>Serveur proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nom d&apos;hôte du proxy :</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Identifiant du proxy :</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Mot de passe du proxy :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>the proxy password</source>
        <translation>le mot de passe du proxy</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>This feed is not shown: its address %1 is on a private network or this computer, which the published ticker&apos;s loader refuses too.</source>
        <translation>Ce flux n’est pas affiché : son adresse %1 est sur un réseau privé ou sur cet ordinateur, ce que le chargeur PHP du bandeau publié refuse aussi.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message>
        <source>Note: current web browsers no longer play Flash. Choose &quot;Player: HTML5&quot; in the Designer to show this ticker in every browser.</source>
        <translation>Remarque : les navigateurs actuels ne lisent plus Flash. Choisissez « Lecteur : HTML5 » dans la conception pour afficher ce bandeau dans tous les navigateurs.</translation>
    </message>
</context>
</TS>
