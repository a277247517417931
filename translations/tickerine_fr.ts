<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColorPicker</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>'%1' is not a valid colour value</source>
        <translation>« %1 » n'est pas une couleur valide</translation>
    </message>
    <message>
        <source>'%1' is out of the colour range</source>
        <translation>« %1 » est hors de la plage des couleurs</translation>
    </message>
    <message>
        <source>Could not create "%1": %2</source>
        <translation>Impossible de créer « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not write "%1": %2</source>
        <translation>Impossible d'écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>Le document dépasse %1 octets</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d'ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Could not open "%1": %2</source>
        <translation>Impossible d'ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not save into "%1": %2</source>
        <translation>Impossible d'enregistrer dans « %1 » : %2</translation>
    </message>
    <message>
        <source>another save into this folder has not ended</source>
        <translation>un autre enregistrement dans ce dossier n'est pas terminé</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>le dossier n'est pas accessible en écriture</translation>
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
        <translation>Police de l'entrée : %1</translation>
    </message>
    <message>
        <source>Tab or the arrow keys go from line to line; Space edits the line's font</source>
        <translation>Tab ou les flèches passent d'une ligne à l'autre ; Espace modifie la police de la ligne</translation>
    </message>
</context>
<context>
    <name>FeedSnapshotProgress</name>
    <message>
        <source>Copying the news feeds for the web host...</source>
        <translation>Copie des flux pour l'hébergeur web...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Flux</translation>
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
        <source>All Images (*.jpg *.jpeg *.bmp *.gif);;JPEG Images (*.jpg) (*.jpg *.jpeg);;PNG Images (*.png) (*.png);;GIFImages (*.gif) (*.gif);;Bitmap Images (*.bmp) (*.bmp);;Any File (*.*)</source>
        <translation>Toutes les images (*.jpg *.jpeg *.bmp *.gif);;Images JPEG (*.jpg) (*.jpg *.jpeg);;Images PNG (*.png) (*.png);;Images GIF (*.gif) (*.gif);;Images Bitmap (*.bmp) (*.bmp);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>The entries move 1200 / S pixels per second, where S is the "Scroll Speed:" value from 10 (Fast, 120 pixels per second) to 100 (Slow, 12 pixels per second)</source>
        <translation>Les entrées avancent de 1200 / S pixels par seconde, où S est la valeur de « Vitesse de défilement : » de 10 (Rapide, 120 pixels par seconde) à 100 (Lent, 12 pixels par seconde)</translation>
    </message>
    <message>
        <source>Each headline stops for P / 20 seconds, where P is the "Headline Pause:" value from 0 (Short, no stop) to 300 (Long, 15 seconds)</source>
        <translation>Chaque titre s'arrête P / 20 secondes, où P est la valeur de « Pause du titre : » de 0 (Courte, sans arrêt) à 300 (Longue, 15 secondes)</translation>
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
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The picture "%1" could not be copied into the folder "%2".</source>
        <translation>L'image « %1 » n'a pas pu être copiée dans le dossier « %2 ».</translation>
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
        <translation>Nom d'utilisateur et mot de passe</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Quels nom d'utilisateur et mot de passe utilisez-vous pour vous connecter à ce serveur ?</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nom d'hôte</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Quel est le nom d'hôte par défaut de ce serveur ?</translation>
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
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Hostname: (ftp.example.com)</source>
        <translation>Nom d'hôte : (ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Dossier par défaut sur l'hôte : (facultatif)</translation>
    </message>
    <message>
        <source>Default folder on host</source>
        <translation>Dossier par défaut sur l'hôte</translation>
    </message>
    <message>
        <source>No, I don't even  know what that is.</source>
        <translation>Non, je ne sais même pas ce que c'est.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Oui, j'utilise un serveur proxy ou SOCKS.</translation>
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
        <translation>Vous devez indiquer l'URL de votre flux.</translation>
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
        <translation>Enregistrer l'entrée</translation>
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
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Here are your news entries. Click on one to edit or delete it.</source>
        <translation>Voici vos entrées. Cliquez sur l'une d'elles pour la modifier ou la supprimer.</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Supprimer l'entrée</translation>
    </message>
    <message>
        <source>Delete the Selected Blog Entry</source>
        <translation>Supprimer l'entrée sélectionnée</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Modifier l'entrée</translation>
    </message>
    <message>
        <source>Edit the Selected Blog Entry</source>
        <translation>Modifier l'entrée sélectionnée</translation>
    </message>
    <message>
        <source>Entry Title:</source>
        <translation>Titre de l'entrée :</translation>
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
        <translation>Voulez-vous enregistrer les modifications de l'entrée en cours ?</translation>
    </message>
    <message>
        <source>The date of this entry ("%1") could not be read; today's date is shown in its place.</source>
        <translation>La date de cette entrée (« %1 ») est illisible ; la date du jour est affichée à sa place.</translation>
    </message>
    <message>
        <source>The time of this entry ("%1") could not be read; the current time is shown in its place.</source>
        <translation>L'heure de cette entrée (« %1 ») est illisible ; l'heure actuelle est affichée à sa place.</translation>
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
        <translation>Choisissez le site d'où viendront vos nouvelles :</translation>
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
        <source>Your custom news sources file could not be read. It was kept as "%1" before the new list was saved.</source>
        <translation>Votre fichier de sources personnalisées est illisible. Il a été conservé sous « %1 » avant l'enregistrement de la nouvelle liste.</translation>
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
</context>
<context>
    <name>TpreviewWindow</name>
    <message>
        <source>The preview's browser (%1) cannot be loaded: %2</source>
        <translation>Le navigateur de l'aperçu (%1) ne peut pas être chargé : %2</translation>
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
        <translation>Nom d'hôte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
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
        <translation>Dossier initial sur l'hôte</translation>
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
</context>
<context>
    <name>TwMain</name>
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
        <source>Tick %1</source>
        <translation>Cocher %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Décocher %1</translation>
    </message>
    <message>
        <source>Loading the news sources</source>
        <translation>Le chargement des sources de nouvelles</translation>
    </message>
    <message>
        <source>Size %1 x %2</source>
        <translation>Taille %1 x %2</translation>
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
        <source>Get Code</source>
        <translation>Obtenir le code</translation>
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
        <translation>Nom d'hôte du proxy :</translation>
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
</context>
<context>
    <name>product</name>
    <message>
        <source>Note: current web browsers no longer play Flash. Choose "Player: HTML5" in the Designer to show this ticker in every browser.</source>
        <translation>Remarque : les navigateurs actuels ne lisent plus Flash. Choisissez « Lecteur : HTML5 » dans la conception pour afficher ce bandeau dans tous les navigateurs.</translation>
    </message>
</context>
</TS>