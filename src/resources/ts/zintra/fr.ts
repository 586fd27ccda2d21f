<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Zintra</source>
        <translation>Zintra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Mis à jour : </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Rechercher des mises à jour &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 est disponible sur Windows et macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;En savoir plus &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Site officiel de %1 : </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>AccountText</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter de 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Password cannot be only spaces.</source>
        <translation>Le mot de passe ne peut pas contenir uniquement des espaces.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Le mot de passe ne correspond pas au précédent.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>AppSource</name>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>J&apos;aime</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Lien de partage copié.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Cliquez ici pour sélectionner plusieurs éléments à télécharger.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Sélectionner pour télécharger</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Découvrez comment télécharger directement avec le navigateur web.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Téléchargez ici de l&apos;audio Hi-Res ou des vidéos HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Lien de partage copié.</translation>
    </message>
</context>
<context>
    <name>BatchListInsItemWd</name>
    <message>
        <source>BatchListInsItemWd</source>
        <translation>BatchListInsItemWd</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>104 M de vues - il y a 2 ans</translation>
    </message>
</context>
<context>
    <name>BatchListItemWd</name>
    <message>
        <source>BatchListItemWd</source>
        <translation>BatchListItemWd</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>104 M de vues - il y a 2 ans</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>(1/27)</source>
        <translation>(1/27)</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> vues - </translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Ignorer les fichiers téléchargés</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Vous êtes actuellement connecté avec le mot de passe par défaut.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Veuillez le modifier pour protéger votre compte.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Le mot de passe doit contenir 6 à 18 caractères</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifié avec succès.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Modifier l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Vous ne pouvez modifier votre adresse e-mail qu&apos;une fois 
par mois. Le mot de passe est requis pour la vérification.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Adresse e-mail actuelle</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nouvelle adresse e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Votre adresse e-mail a été modifiée.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Saisissez votre mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Utilisez au moins 6 caractères</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>Not available for this system</source>
        <translation>Non disponible pour ce système</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Rappel de fermeture</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disque plein</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement du fichier terminé.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Cliquez pour voir &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tâches</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tâches</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tâches</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tâches</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tâches</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Une intensité élevée peut améliorer les performances globales de téléchargement, mais peut aussi entraîner un blocage temporaire de l&apos;adresse IP par YouTube.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Pour les téléchargements YouTube : télécharger trop de vidéos en peu de temps peut entraîner un blocage temporaire de l&apos;IP par YouTube. Nous vous recommandons de limiter le nombre total de téléchargements (par ex. moins de 500 par jour) et de réduire le nombre maximal de téléchargements simultanés (par ex. 3 ou moins).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menu Téléchargés</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ajouter à la playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corriger auto les tags MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Trouver les paroles↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>status</source>
        <translation>statut</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu En téléchargement</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>status</source>
        <translation>statut</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversion de la musique</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Fusion de la vidéo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Le téléchargement nécessite une connexion au site source.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Cette vidéo est privée.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Aucun accès à ce contenu.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Downloading(</source>
        <translation>En téléchargement(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Téléchargements simultanés max. :</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Pour les téléchargements YouTube : une intensité élevée peut augmenter la vitesse, mais peut entraîner un blocage temporaire de l&apos;IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste ?</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Modifier l&apos;emplacement des fichiers</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifié avec succès.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Votre emplacement de téléchargement actuel est</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Vous pouvez le modifier dans les Paramètres.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tâches</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tâches</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tâches</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tâches</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tâches</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversion de la musique ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Fusion de la vidéo ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>EraseWatermarkWdClass</name>
    <message>
        <source>EraseWatermarkWd</source>
        <translation>EraseWatermarkWd</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Moins de 4 minutes</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minutes</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Plus de 20 minutes</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
</context>
<context>
    <name>FocusButton</name>
    <message>
        <source>mid_user_wd</source>
        <translation>mid_user_wd</translation>
    </message>
    <message>
        <source>mid_user_frame</source>
        <translation>mid_user_frame</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Fenêtre d&apos;analyse</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Pas d&apos;inquiétude. Nous vous enverrons un e-mail pour réinitialiser votre mot de passe.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Veuillez saisir votre adresse e-mail enregistrée</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Retour à la connexion</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Consultez votre boîte de réception/vos spams pour réinitialiser le mot de passe.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Pas d&apos;inquiétude. Nous vous enverrons un e-mail pour
réinitialiser votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>Vous êtes maintenant en mode plein écran. Appuyez sur Échap pour quitter !</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 Mo de cache vidés.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The program could not be set to run on startup.</source>
        <translation>Impossible de configurer le lancement du programme au démarrage.</translation>
    </message>
    <message>
        <source>The program could not be removed from startup.</source>
        <translation>Impossible de retirer le programme du démarrage.</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>vider maintenant&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>de cache</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Comment télécharger</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris !</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Comment télécharger ?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have questions? Go to &lt;span style=&quot; text-decoration: underline;&quot;&gt;Help &amp;amp; Support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Des questions ? Consultez &lt;span style=&quot; text-decoration: underline;&quot;&gt;Aide &amp;amp; assistance&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Saisissez des titres, artistes, albums ou paroles. Cliquez ensuite sur le bouton Rechercher.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to
download directly according to your Settings.</source>
        <translation>Astuce 1. Cliquez sur « MP3 » ou « MP4 » pour
télécharger directement selon vos Paramètres.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Astuce 2. Cliquez sur « Télécharger » pour choisir le format et la qualité, puis télécharger.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Astuce 1. Cliquez sur « MP4 » ou « MP3 » pour télécharger directement selon vos Paramètres.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Recherchez par mots-clés ou collez des URL. Cliquez ensuite sur le bouton Rechercher.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Astuce 1. Cliquez sur « MP3 » ou « MP4 » pour télécharger directement selon vos Paramètres.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une question ? Consultez le &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centre d&apos;aide&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Recherchez par nom d&apos;utilisateur, hashtag ou tout terme lié au sujet qui vous intéresse.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, compris.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Cliquez sur « %3&lt;span style=&quot;font-size:12pt;&quot;&gt; » pour télécharger en un seul clic. Format actuel : %1 ; qualité : %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Comment télécharger depuis des sites</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris !</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Comment télécharger depuis les sites pris en charge ?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Accédez au site qui vous intéresse.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Lisez la vidéo ou l&apos;audio que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Cliquez sur le bouton de téléchargement, puis choisissez le format et la qualité.</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Code d&apos;erreur(%1) : %2</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Aucun résultat pour </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files are deleted from your disk.</source>
        <translation>Voulez-vous vraiment supprimer la liste ? Ses fichiers seront supprimés de votre disque.</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir ce fichier.</translation>
    </message>
    <message>
        <source>Do you really want to delete this file? It is deleted from your disk.</source>
        <translation>Voulez-vous vraiment supprimer ce fichier ? Il sera supprimé de votre disque.</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ce titre est déjà dans votre playlist.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cette adresse e-mail n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit contenir 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Mot de passe oublié &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nouveau ? Inscrivez-vous  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Échec de la connexion.</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>MainMidWidget</source>
        <translation>MainMidWidget</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Modifier l&apos;emplacement des fichiers</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une question ? Consultez le &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centre d&apos;aide&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Supprimer le filigrane</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargés</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Accédez au site web qui vous intéresse.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Lisez la vidéo ou la musique que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Lisez la vidéo que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Lisez la musique ou la vidéo que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Cliquez sur Télécharger et choisissez la qualité.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Téléchargement en cours.&lt;br/&gt;Voulez-vous vraiment quitter ? Le téléchargement ou la récupération des données de certains fichiers risque d&apos;échouer.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MenuSubButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Comment télécharger&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Cliquez ici pour télécharger musique et vidéos</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Rien à analyser. Lisez d&apos;abord des vidéos ou des fichiers audio.</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorisez TikTok pour débloquer le téléchargement des favoris, des vidéos aimées et des vidéos privées.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorisez YouTube pour débloquer le téléchargement des vidéos soumises à une limite d&apos;âge, « À regarder plus tard », des vidéos « J&apos;aime » et des contenus privés.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Bouton de téléchargement rapide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Comment télécharger ?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Recherchez par mots-clés ou collez une URL ici</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sites populaires</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tout afficher&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Voir le guide de démarrage rapide</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Parcourir YouTube</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>HomeSite</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>Lire la musique</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ajouter à la playlist</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Voir le lien source</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Plus d&apos;actions</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Tout lire</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Vérifiez votre connexion 
réseau.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Réessayer</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLE NON PRIS EN CHARGE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>ÉCHEC DE L&apos;INITIALISATION</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MAL FORMÉE</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NON INTÉGRÉ</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>IMPOSSIBLE DE RÉSOUDRE LE PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>IMPOSSIBLE DE RÉSOUDRE L&apos;HÔTE</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>CONNEXION IMPOSSIBLE</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RÉPONSE DU SERVEUR INATTENDUE</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCÈS DISTANT REFUSÉ</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ÉCHEC DE L&apos;ACCEPT FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RÉPONSE PASS FTP INATTENDUE</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>DÉLAI D&apos;ACCEPT FTP DÉPASSÉ</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RÉPONSE PASV FTP INATTENDUE</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMAT FTP 227 INATTENDU</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>IMPOSSIBLE D&apos;OBTENIR L&apos;HÔTE FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLÈME HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>IMPOSSIBLE DE DÉFINIR LE TYPE FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FICHIER PARTIEL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>IMPOSSIBLE DE RÉCUPÉRER LE FICHIER FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLÈTE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERREUR QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP A RENVOYÉ UNE ERREUR</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERREUR D&apos;ÉCRITURE</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLÈTE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>ÉCHEC DE L&apos;ENVOI</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERREUR DE LECTURE</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MÉMOIRE INSUFFISANTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>DÉLAI D&apos;ATTENTE DÉPASSÉ</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLÈTE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>ÉCHEC DU PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>IMPOSSIBLE D&apos;UTILISER REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLÈTE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERREUR DE PLAGE</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERREUR HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>ÉCHEC DE LA REPRISE DU TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>IMPOSSIBLE DE LIRE LE FICHIER</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LIAISON LDAP IMPOSSIBLE</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>ÉCHEC DE LA RECHERCHE LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLÈTE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FONCTION INTROUVABLE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROMPU PAR CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENT DE FONCTION INVALIDE</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLÈTE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ÉCHEC DE L&apos;INTERFACE</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLÈTE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROP DE REDIRECTIONS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPTION INCONNUE</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SYNTAXE D&apos;OPTION TELNET INVALIDE</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLÈTE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLÈTE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>AUCUNE DONNÉE REÇUE</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTEUR SSL INTROUVABLE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>IMPOSSIBLE DE DÉFINIR LE MOTEUR SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERREUR D&apos;ENVOI</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERREUR DE RÉCEPTION</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLÈTE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLÈME DE CERTIFICAT SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERREUR DE CHIFFREMENT SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ÉCHEC DE LA VÉRIFICATION DU PAIR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>ENCODAGE DE CONTENU INVALIDE</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP INVALIDE</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAILLE DE FICHIER DÉPASSÉE</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>ÉCHEC DE L&apos;UTILISATION DE SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ÉCHEC DU REMBOBINAGE À L&apos;ENVOI</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>ÉCHEC D&apos;INITIALISATION DU MOTEUR SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>CONNEXION REFUSÉE</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>FICHIER TFTP INTROUVABLE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>PERMISSION TFTP REFUSÉE</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISQUE DISTANT PLEIN</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>OPÉRATION TFTP ILLÉGALE</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>ID TFTP INCONNU</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>LE FICHIER DISTANT EXISTE DÉJÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>UTILISATEUR TFTP INEXISTANT</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>ÉCHEC DE LA CONVERSION</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSION REQUISE</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FICHIER DE CERTIFICAT CA SSL INVALIDE</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FICHIER DISTANT INTROUVABLE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERREUR SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>ÉCHEC DE LA FERMETURE SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NON PRÊT</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>FICHIER CRL SSL INVALIDE</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERREUR D&apos;ÉMETTEUR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>ÉCHEC DE PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERREUR CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERREUR DE SESSION RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTE DE FICHIERS FTP INVALIDE</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ÉCHEC DU BLOC</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>AUCUNE CONNEXION DISPONIBLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>CLÉ PUBLIQUE SSL ÉPINGLÉE NON CONFORME</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATUT DE CERTIFICAT SSL INVALIDE</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERREUR DE FLUX HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>APPEL D&apos;API RÉCURSIF</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERREUR D&apos;AUTHENTIFICATION</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLÈME HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERREUR D&apos;OUVERTURE DU FICHIER</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERREUR INTERNE</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERREUR DE TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERREUR D&apos;ANALYSE DE L&apos;URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>REQUÊTE HTTP INVALIDE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP NON AUTORISÉ</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>ACCÈS HTTP INTERDIT</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>FICHIER HTTP INTROUVABLE</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>RESSOURCE HTTP INTERDITE</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP NON ACCEPTABLE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>AUTHENTIFICATION PROXY HTTP REQUISE</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>RESSOURCE HTTP PLUS DISPONIBLE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>ÉCHEC DE PRÉCONDITION HTTP</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>URI DE REQUÊTE HTTP TROP LONGUE</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>ERREUR INTERNE DU SERVEUR HTTP</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>LE SERVEUR HTTP NE PREND PAS EN CHARGE LA REQUÊTE</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>ERREUR DE PASSERELLE HTTP</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>SERVICE HTTP INDISPONIBLE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Aucun fichier pour l&apos;instant</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Si vous ne trouvez pas le fichier téléchargé, consultez la section &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Téléchargés&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Recherchez des mots-clés ou collez une URL depuis l&apos;&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Accueil&lt;/span&gt; pour télécharger des fichiers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>No valid URL detected</source>
        <translation>Aucune URL valide détectée</translation>
    </message>
</context>
<context>
    <name>OpenFrameWebViewClose</name>
    <message>
        <source>OpenFrameWebView</source>
        <translation>OpenFrameWebView</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>Analyser l&apos;URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Veuillez utiliser une URL valide</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Veuillez ne pas télécharger plusieurs fois</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Astuces pour coller</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Aucune URL valide détectée. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Copiez un lien musical ou vidéo, puis cliquez sur « + » pour le coller.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Fenêtre d&apos;analyse</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Collez l&apos;URL à télécharger</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Collez une URL par ligne. Appuyez sur Entrée pour en ajouter d&apos;autres.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Télécharger en</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Détecter automatiquement les URL du presse-papiers  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analyser l&apos;URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Si la qualité choisie n&apos;est pas disponible, les fichiers seront enregistrés dans la qualité la plus proche.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Aucune URL valide</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Précédent&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Lire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Suivant&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Aucune musique</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Répéter&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>L&apos;audio M4A n&apos;est pas pris en charge sur %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Fermer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 titre dans la playlist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Vider la liste&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Vider la liste</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Cette vidéo fait partie d&apos;une playlist. Voulez-vous afficher toute la playlist ou seulement le clip ?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Télécharger le clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Certains liens sont des vidéos individuelles d&apos;une playlist. Voulez-vous télécharger toute la playlist ou seulement le clip ?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Lire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Supprimer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n titre dans la playlist</numerusform>
            <numerusform>%n titres dans la playlist</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Texte de la question ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si le téléchargement échoue, veuillez nous signaler le problème. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Le rapport sera envoyé à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Décrivez le problème en détail (1 000 caractères max.)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Écrivez votre question (facultatif)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Veuillez indiquer votre adresse e-mail de contact</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Saisissez votre adresse e-mail (obligatoire)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;adresse e-mail est obligatoire.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>The report could not be sent. Please try again later.</source>
        <translation>Impossible d&apos;envoyer le rapport. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorisez TikTok pour activer la recherche intégrée et débloquer le téléchargement</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>des favoris, des vidéos aimées et des contenus privés.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Vous ne pouvez télécharger que vos propres favoris.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>RequestLoginWd</source>
        <translation>RequestLoginWd</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ce contenu est privé ou indisponible</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Veuillez autoriser l&apos;accès pour débloquer le téléchargement des vidéos soumises à une limite d&apos;âge,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>de « À regarder plus tard », des vidéos « J&apos;aime » et d&apos;autres contenus privés.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Après la connexion, relancez la recherche pour accéder au contenu.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Aucun accès à ce contenu</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Veuillez demander à l&apos;auteur de vous accorder l&apos;accès,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>vous pourrez ensuite le télécharger.</translation>
    </message>
</context>
<context>
    <name>RurazEvezadMainWindow</name>
    <message>
        <source>ToolMainWindow</source>
        <translation>ToolMainWindow</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Téléchargement en cours.&lt;br/&gt;Voulez-vous vraiment quitter ? Le téléchargement ou la récupération des données de certains fichiers risque d&apos;échouer.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Recherchez par titre, artiste, album et paroles.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copiez un lien musical ou vidéo et cliquez sur « + Coller l&apos;URL » pour télécharger.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Recherchez par nom d&apos;utilisateur, hashtag ou tout terme lié au sujet qui vous intéresse.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copiez une URL TikTok et cliquez sur « + Coller » pour télécharger.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Recherchez n&apos;importe quelle vidéo à télécharger.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copiez un lien vidéo ou musical et cliquez sur « + Coller l&apos;URL » pour télécharger.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copiez un lien vidéo et cliquez sur « + Coller l&apos;URL » pour télécharger.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Recherchez n&apos;importe quel contenu à télécharger.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>C:/Users/User/AppData/Local/Zintra/Downloads </source>
        <translation>C:/Users/User/AppData/Local/Zintra/Downloads </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>SearchInsListItemWd</source>
        <translation>SearchInsListItemWd</translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Échec du téléchargement, veuillez réessayer</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Photo ajoutée au dossier local : </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Vérifiez votre connexion réseau</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>SearchListItemQualityWd</name>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>SearchListItemWd</source>
        <translation>SearchListItemWd</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>La vidéo existe en plusieurs langues (pistes audio). Choisissez simplement celle que vous préférez.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio d&apos;origine</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>SearchListNextWd</source>
        <translation>SearchListNextWd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>SearchLoadingWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>Liste de l&apos;historique de recherche</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Historique de recherche</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>SearchNoFound</source>
        <translation>SearchNoFound</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Essayez d&apos;autres mots-clés ou &lt;span style=&quot;color: %1;&quot;&gt;contactez-nous &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Cette chaîne n&apos;a aucune vidéo.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Cet utilisateur n&apos;a publié aucune vidéo.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Les vidéos aimées de cet utilisateur sont privées ou vides.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Les favoris de cet utilisateur sont vides.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous avez saisi une URL non valide ou le site n&apos;est pas pris en charge. &lt;br/&gt;Saisissez des mots pour réessayer ou &lt;span style=&quot;color: %1;&quot;&gt;contactez-nous &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Les fichiers sont déjà téléchargés.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Sélectionnez les éléments à télécharger.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Télécharger le hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vues</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Connectez-vous à votre compte TikTok pour rechercher</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Le téléchargement nécessite une connexion au site source.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ce contenu est privé ou indisponible</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorisez TikTok pour activer la recherche intégrée et débloquer le téléchargement</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>des Favoris, des vidéos aimées et des vidéos privées.</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Certaines vidéos n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Tout afficher &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Aucun autre résultat</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Download failed, please try again</source>
        <translation>Échec du téléchargement, veuillez réessayer</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Photo ajoutée au dossier local : </translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Téléchargement par lot</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>SearchFilterWd</source>
        <translation>SearchFilterWd</translation>
    </message>
    <message>
        <source>Bulk Download</source>
        <translation>Téléchargement groupé</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Télécharger la chaîne</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Télécharger le compte</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  vidéos</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Fenêtre d&apos;analyse</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cette adresse e-mail n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit contenir 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Inscription gratuite</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>En vous inscrivant, vous acceptez nos Conditions d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Vous avez déjà un compte ? Se connecter &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Inscription réussie.</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTubeMusic</source>
        <translation>YouTubeMusic</translation>
    </message>
    <message>
        <source>Jamendo</source>
        <translation>Jamendo</translation>
    </message>
    <message>
        <source>4Shared</source>
        <translation>4Shared</translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation>SoundCloud</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
    <message>
        <source>End the live stream download?</source>
        <translation>Arrêter le téléchargement du direct ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Ne plus me le rappeler.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ouvrir un nouvel onglet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:12pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:12pt; color:#333333;&quot;&gt;Fermer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Tous les sites</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Search or Paste URL</source>
        <translation>Rechercher ou coller une URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Compte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Aide&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>How to join us?</source>
        <translation>Comment nous rejoindre ?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Envoyez un e-mail à notre équipe d&apos;assistance pour obtenir les textes de l&apos;interface.
2. Traduisez-les et renvoyez-les-nous.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Pouvez-vous nous aider à traduire %1 ?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Merci de l&apos;intérêt que vous portez à %1. Notre objectif a toujours été de rendre notre logiciel aussi accessible que possible, afin que les personnes qui ne parlent pas anglais puissent l&apos;utiliser.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>C&apos;est un honneur d&apos;avoir une communauté de traducteurs qui aiment aider les autres à comprendre. Nous serions ravis de voir %1 dans votre langue.</translation>
    </message>
    <message>
        <source>Translators whose translation meets our requirements receive a free %1 license and other special offers.</source>
        <translation>Les traducteurs dont la traduction répond à nos exigences reçoivent une licence %1 gratuite et d&apos;autres offres spéciales.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>La version %1 ne prend pas en charge ce système.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous utilisez la dernière version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Une nouvelle version %1 est disponible. Voulez-vous la mettre à jour maintenant ?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Veuillez réessayer ou téléchargez manuellement les mises à jour depuis notre site web.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Vous utilisez une version obsolète. Veuillez la mettre à jour maintenant pour continuer. Cela ne prend que quelques instants.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Quitter fermera %1 et arrêtera la mise à jour. 
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>Exit will close %1. The update being installed goes on. 
Are you sure you want to exit?</source>
        <translation>Quitter fermera %1. La mise à jour en cours d&apos;installation se poursuivra. 
Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous utilisez la dernière version %1</translation>
    </message>
    <message>
        <source>Not available for this system</source>
        <translation>Non disponible pour ce système</translation>
    </message>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>La version %1 ne prend pas en charge ce système.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Les mises à jour disponibles seront téléchargées et installées automatiquement, ou vous pouvez les télécharger manuellement depuis notre site web.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Exécuter en arrière-plan</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>Damaged download</source>
        <translation>Téléchargement endommagé</translation>
    </message>
    <message>
        <source>Installer did not start</source>
        <translation>Le programme d&apos;installation n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>Opened in the software installer</source>
        <translation>Ouvert dans l&apos;installateur</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation...</translation>
    </message>
    <message>
        <source>Not signed with the key this computer trusts</source>
        <translation>Non signée avec la clé approuvée par cet ordinateur</translation>
    </message>
    <message>
        <source>No update key can be read on this computer</source>
        <translation>Aucune clé de mise à jour lisible sur cet ordinateur</translation>
    </message>
    <message>
        <source>Another install is running</source>
        <translation>Une autre installation est en cours</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Les mises à jour disponibles seront téléchargées et installées automatiquement, ou vous pouvez les télécharger manuellement depuis notre site web.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Voir le lien source</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Plus d&apos;actions</translation>
    </message>
</context>
<context>
    <name>VideoWd</name>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Mot de passe Vimeo</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Le mot de passe saisi est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Veuillez saisir un mot de passe.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Un mot de passe est requis pour accéder aux vidéos privées. Le mot de passe sert uniquement à demander un jeton d&apos;accès.</translation>
    </message>
</context>
<context>
    <name>VocalMainTitleWd</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>VocalTitleWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>WebParseWd</source>
        <translation>WebParseWd</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>104 M de vues - il y a 2 ans</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vues</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio d&apos;origine</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Recherche de mises à jour ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Vous souhaitez :</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Espace disque insuffisant. Continuer peut provoquer un plantage ou l&apos;échec du téléchargement. Voulez-vous modifier le chemin de téléchargement ?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Téléchargement en un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Certaines vidéos peuvent ne pas être disponibles dans la qualité choisie. Dans ce cas, elles seront téléchargées dans la qualité la plus proche.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Choisissez une langue de sous-titres à télécharger (si disponible).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Choisissez une langue audio à télécharger (si disponible).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Téléchargements simultanés max.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Pour les téléchargements YouTube : une intensité élevée peut augmenter la vitesse, mais peut entraîner un blocage temporaire de l&apos;IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Ignorer les doublons dans les playlists et les résultats de recherche</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Ignorer les fichiers déjà téléchargés lors d&apos;un téléchargement groupé</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Reprendre les téléchargements interrompus au démarrage de l&apos;application</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Télécharger les paroles</translation>
    </message>
    <message>
        <source>Lrc</source>
        <translation>Lrc</translation>
    </message>
    <message>
        <source>Txt</source>
        <translation>Txt</translation>
    </message>
    <message>
        <source>Srt</source>
        <translation>Srt</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Enregistrer les paroles dans des fichiers locaux</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Enregistrer les paroles dans les tags ID3 (format USLT)</translation>
    </message>
</context>
<context>
    <name>downloaded_main_wd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>filterWd</source>
        <translation>filterWd</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Emplacement de téléchargement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libérez de l&apos;espace disque sans supprimer les fichiers téléchargés.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 Mo de cache, vider maintenant&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Lancer le programme au démarrage</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Masquer les sites pour adultes dans le programme</translation>
    </message>
    <message>
        <source>ID3 Tag Source</source>
        <translation>Source des tags ID3</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Européenne</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiatique</translation>
    </message>
    <message>
        <source>Original Data Protection</source>
        <translation>Protection des données d&apos;origine</translation>
    </message>
    <message>
        <source>When enabled, existing ID3 tags will not be overwritten. Only missing fields will be auto-filled.</source>
        <translation>Une fois activé, les tags ID3 existants ne sont pas écrasés. Seuls les champs manquants sont remplis automatiquement.</translation>
    </message>
    <message>
        <source>Auto-tag only missing fields (keep existing info unchanged)</source>
        <translation>Taguer automatiquement les champs manquants uniquement (les informations existantes restent inchangées)</translation>
    </message>
    <message>
        <source>ID3 Fields Lock</source>
        <translation>Verrouillage des champs ID3</translation>
    </message>
    <message>
        <source>Lock specific fields (e.g., Title, Artist, Album) to prevent changes during auto-tagging or editing.</source>
        <translation>Verrouillez certains champs (par ex. Titre, Artiste, Album) pour qu&apos;ils ne changent pas lors du tagage automatique ou de l&apos;édition.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Artiste de l&apos;album</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Numéro de piste</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Save Mode</source>
        <translation>Mode d&apos;enregistrement</translation>
    </message>
    <message>
        <source>By default, auto-matched ID3 info will overwrite your original file. To avoid data loss or mismatches, enable &apos;Save as New File&apos;.</source>
        <translation>Par défaut, les informations ID3 trouvées automatiquement écrasent votre fichier d&apos;origine. Pour éviter toute perte de données ou erreur d&apos;association, activez « Enregistrer comme nouveau fichier ».</translation>
    </message>
    <message>
        <source>Save as New File (Original file remains unchanged)</source>
        <translation>Enregistrer comme nouveau fichier (le fichier d&apos;origine reste inchangé)</translation>
    </message>
</context>
<context>
    <name>haskow_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Ajouter au convertisseur</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Ajouter au compresseur</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Ajouter au découpage</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Ajouter à la fusion</translation>
    </message>
</context>
<context>
    <name>image_wdClass</name>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Lors de la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Afficher une notification à la fin du téléchargement</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Réduire dans la zone de notification à la fermeture de l&apos;application</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Afficher tout le contenu pour adultes</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Fenêtre d&apos;analyse</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Téléchargeur</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Collez l&apos;URL de la vidéo ici.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Télécharger les sous-titres si disponibles</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Masquer les miniatures des vidéos pour adultes lors de la recherche &amp;&amp; du téléchargement</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Emplacement : </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>Cliquez pour coller une ou plusieurs URL</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Veuillez décrire votre problème et joindre une capture d&apos;écran afin que nous puissions vous aider à le résoudre.</translation>
    </message>
</context>
<context>
    <name>repair_dialogClass</name>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>Les téléchargements YouTube sont temporairement indisponibles en raison de changements récents sur la plateforme YouTube.
Nous mettons à jour notre système en urgence pour rétablir cette fonction au plus vite. Merci de votre patience.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Fixing YouTube downloads</source>
        <translation>Réparation des téléchargements YouTube</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Connectez-vous à votre compte YouTube et réessayez.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>C:/Users/User/AppData/Local/Zintra/Downloads </source>
        <translation>C:/Users/User/AppData/Local/Zintra/Downloads </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifications</translation>
    </message>
</context>
</TS>
