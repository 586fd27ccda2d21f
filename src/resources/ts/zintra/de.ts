<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Zintra</source>
        <translation>Zintra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aktualisiert: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Nach Updates suchen &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 ist für Windows und macOS verfügbar. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Mehr erfahren &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Offizielle Website von %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>AccountText</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Bitte geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Das Passwort muss 6–18 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Password cannot be only spaces.</source>
        <translation>Das Passwort darf nicht nur aus Leerzeichen bestehen.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Das Passwort stimmt nicht mit dem vorherigen überein.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>AppSource</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Gefällt mir</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link zum Teilen kopiert.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicken Sie hier, um mehrere Elemente zum Herunterladen auszuwählen.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Zum Herunterladen auswählen</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Erfahren Sie, wie Sie direkt mit dem Webbrowser herunterladen.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Laden Sie hier Hi-Res-Audio oder HD-Videos herunter.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link zum Teilen kopiert.</translation>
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
        <translation>104 Mio. Aufrufe - vor 2 Jahren</translation>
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
        <translation>104 Mio. Aufrufe - vor 2 Jahren</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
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
        <translation> Aufrufe - </translation>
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
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Bereits geladene überspringen</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Sie sind derzeit mit dem Standardpasswort angemeldet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Bitte ändern Sie es, um Ihr Konto zu schützen.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Das Passwort muss 6-18 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Erfolgreich geändert.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Sie können Ihre E-Mail-Adresse nur einmal im 
Monat ändern. Zur Bestätigung ist das Passwort erforderlich.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Aktuelle E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Neue E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Ihre E-Mail-Adresse wurde geändert.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Mindestens 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ihr Passwort wurde geändert.</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>Not available for this system</source>
        <translation>Für dieses System nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Hinweis zum Beenden</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Datenträger voll</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Dateidownload abgeschlossen.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Zum Anzeigen klicken &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 Aufgaben</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 Aufgaben</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 Aufgaben</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 Aufgaben</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 Aufgaben</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Eine hohe Intensität kann die Download-Leistung insgesamt verbessern, aber auch zu einer vorübergehenden Sperrung der IP-Adresse durch YouTube führen.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort auswählen</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Für YouTube-Downloads: Zu viele Videos in kurzer Zeit herunterzuladen, kann zu einer vorübergehenden IP-Sperre durch YouTube führen. Wir empfehlen, die Gesamtzahl der Downloads zu begrenzen (z. B. unter 500 pro Tag) und die maximale Anzahl gleichzeitiger Downloads zu reduzieren (z. B. 3 oder weniger).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menü „Heruntergeladen“</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3-Tags automatisch korrigieren↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Songtext suchen↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menü „Wird heruntergeladen“</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Musik wird konvertiert</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video wird zusammengeführt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Für den Download ist eine Anmeldung auf der Quellseite erforderlich.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Dies ist ein privates Video.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Kein Zugriff auf diesen Inhalt.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Downloading(</source>
        <translation>Wird heruntergeladen(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max. gleichzeitige Downloads:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle pausieren</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Beschleunigen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Für YouTube-Downloads: Eine hohe Intensität kann das Tempo erhöhen, aber zu einer vorübergehenden IP-Sperre führen</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Ihr aktueller Download-Speicherort ist</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Sie können dies in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 Aufgaben</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 Aufgaben</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 Aufgaben</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 Aufgaben</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 Aufgaben</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Musik wird konvertiert ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video wird zusammengeführt ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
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
        <translation>Dauer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Unter 4 Minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 Minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Über 20 Minuten</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Upload-Datum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Diesen Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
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
        <translation>Analysefenster</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Keine Sorge. Wir senden Ihnen eine E-Mail, um Ihr Passwort zurückzusetzen.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Bitte geben Sie Ihre registrierte E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Bitte prüfen Sie Ihren Posteingang/Spam-Ordner, um das Passwort zurückzusetzen.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Keine Sorge. Wir senden Ihnen eine E-Mail, um
Ihr Passwort zurückzusetzen.</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>Sie befinden sich jetzt im Vollbildmodus. Drücken Sie ESC zum Beenden!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB Cache geleert.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort auswählen</translation>
    </message>
    <message>
        <source>The program could not be set to run on startup.</source>
        <translation>Das Programm konnte nicht für den Autostart eingerichtet werden.</translation>
    </message>
    <message>
        <source>The program could not be removed from startup.</source>
        <translation>Das Programm konnte nicht aus dem Autostart entfernt werden.</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>jetzt leeren&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>Cache</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>So laden Sie herunter</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Wie lade ich herunter?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have questions? Go to &lt;span style=&quot; text-decoration: underline;&quot;&gt;Help &amp;amp; Support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haben Sie Fragen? Besuchen Sie &lt;span style=&quot; text-decoration: underline;&quot;&gt;Hilfe &amp;amp; Support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Geben Sie Songs, Künstler, Alben oder Liedtexte ein. Klicken Sie dann auf „Suchen“.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to
download directly according to your Settings.</source>
        <translation>Tipp 1. Klicken Sie auf „MP3“ oder „MP4“, um
direkt gemäß Ihren Einstellungen herunterzuladen.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tipp 2. Klicken Sie auf „Herunterladen“, um Format und Qualität auszuwählen und herunterzuladen.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Tipp 1. Klicken Sie auf „MP4“ oder „MP3“, um direkt gemäß Ihren Einstellungen herunterzuladen.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Suchen Sie nach Stichwörtern oder fügen Sie URLs ein. Klicken Sie dann auf „Suchen“.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tipp 1. Klicken Sie auf „MP3“ oder „MP4“, um direkt gemäß Ihren Einstellungen herunterzuladen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haben Sie Fragen? Besuchen Sie das &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hilfecenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Suchen Sie nach Benutzername, Hashtag oder einem beliebigen Begriff zu dem Thema, das Sie interessiert.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, verstanden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klicken Sie auf „%3&lt;span style=&quot;font-size:12pt;&quot;&gt;“, um mit nur einem Klick herunterzuladen. Ihr aktuelles Format ist %1, die Qualität %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>So laden Sie von Websites herunter</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Wie lade ich von unterstützten Websites herunter?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Rufen Sie die Website auf, die Sie interessiert.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Spielen Sie das Video oder Audio ab, das Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klicken Sie auf die Download-Schaltfläche und wählen Sie dann Format und Qualität.</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Fehlercode(%1): %2</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Keine Treffer für </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files are deleted from your disk.</source>
        <translation>Möchten Sie die Liste wirklich löschen? Die zugehörigen Dateien werden von Ihrem Datenträger gelöscht.</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Diese Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Do you really want to delete this file? It is deleted from your disk.</source>
        <translation>Möchten Sie diese Datei wirklich löschen? Sie wird von Ihrem Datenträger gelöscht.</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Dieser Song ist bereits in Ihrer Playlist.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-Mail-Adresse ist nicht registriert.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Das Passwort muss 6-18 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Passwort vergessen &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Neu hier? Registrieren  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Erfolgreich angemeldet</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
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
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haben Sie Fragen? Besuchen Sie das &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hilfecenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Rufen Sie die Website auf, die Sie interessiert.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Spielen Sie das Video oder die Musik ab, die Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Spielen Sie das Video ab, das Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Spielen Sie die Musik oder das Video ab, das Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klicken Sie auf „Herunterladen“ und wählen Sie die Qualität.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hilfecenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Download läuft.&lt;br/&gt;Möchten Sie wirklich beenden? Der Download oder Datenabruf einiger Dateien kann fehlschlagen.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;So laden Sie herunter&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Hier klicken, um Musik und Videos herunterzuladen</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nichts zu analysieren. Bitte spielen Sie zuerst Videos oder Audiodateien ab.</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorisieren Sie TikTok, um den Download von Favoriten, gelikten und privaten Videos freizuschalten.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorisieren Sie YouTube, um den Download von altersbeschränkten Videos, „Später ansehen“, gelikten Videos und privaten Inhalten freizuschalten.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Schnell-Download-Schaltfläche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Wie lade ich herunter?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Suchbegriffe eingeben oder URL hier einfügen</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Beliebte Websites</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Alle anzeigen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Schnellstartanleitung ansehen</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Auf YouTube stöbern</translation>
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
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>Musik abspielen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Quelllink anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Alle abspielen</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Bitte überprüfen Sie Ihre 
Netzwerkverbindung.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Wiederholen</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NICHT UNTERSTÜTZTES PROTOKOLL</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIALISIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>FEHLERHAFTE URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NICHT INTEGRIERT</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>PROXY NICHT AUFLÖSBAR</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>HOST NICHT AUFLÖSBAR</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>VERBINDUNG NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>UNGEWÖHNLICHE SERVERANTWORT</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>FERNZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ACCEPT FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>UNGEWÖHNLICHE FTP-PASS-ANTWORT</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>ZEITÜBERSCHREITUNG BEI FTP-ACCEPT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>UNGEWÖHNLICHE FTP-PASV-ANTWORT</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>UNGEWÖHNLICHES FTP-227-FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP-HOST NICHT ERMITTELBAR</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP-TYP KONNTE NICHT GESETZT WERDEN</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>UNVOLLSTÄNDIGE DATEI</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP-DATEI KONNTE NICHT ABGERUFEN WERDEN</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>VERALTET20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FEHLER</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP HAT EINEN FEHLER ZURÜCKGEGEBEN</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SCHREIBFEHLER</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>VERALTET24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPLOAD FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LESEFEHLER</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>NICHT GENÜGEND SPEICHER</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>ZEITÜBERSCHREITUNG</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>VERALTET29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP-REST KONNTE NICHT VERWENDET WERDEN</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>VERALTET32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BEREICHSFEHLER</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP-POST-FEHLER</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-VERBINDUNGSFEHLER</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>FORTSETZEN DES DOWNLOADS FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>DATEI KONNTE NICHT GELESEN WERDEN</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP-BIND NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-SUCHE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>VERALTET40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNKTION NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>DURCH CALLBACK ABGEBROCHEN</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>UNGÜLTIGES FUNKTIONSARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>VERALTET44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>SCHNITTSTELLE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>VERALTET46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZU VIELE WEITERLEITUNGEN</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>UNBEKANNTE OPTION</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET-OPTIONSSYNTAX UNGÜLTIG</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>VERALTET50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>VERALTET51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>KEINE DATEN ERHALTEN</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-ENGINE NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-ENGINE KONNTE NICHT GESETZT WERDEN</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SENDEFEHLER</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>EMPFANGSFEHLER</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>VERALTET57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL-ZERTIFIKATSPROBLEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-VERSCHLÜSSELUNGSFEHLER</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFIZIERUNG DER GEGENSTELLE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>UNGÜLTIGE INHALTSKODIERUNG</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>UNGÜLTIGE LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>DATEIGRÖSSE ÜBERSCHRITTEN</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL-NUTZUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ZURÜCKSPULEN BEIM SENDEN FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL-ENGINE-INITIALISIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ANMELDUNG VERWEIGERT</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP-DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP-ZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>ENTFERNTER DATENTRÄGER VOLL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>UNZULÄSSIGE TFTP-OPERATION</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>UNBEKANNTE TFTP-ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>ENTFERNTE DATEI EXISTIERT BEREITS</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP-BENUTZER NICHT VORHANDEN</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONVERTIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>KONVERTIERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>UNGÜLTIGE SSL-CA-ZERTIFIKATSDATEI</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ENTFERNTE DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FEHLER</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL-BEENDIGUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NICHT BEREIT</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>UNGÜLTIGE SSL-CRL-DATEI</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-AUSSTELLERFEHLER</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP-CSEQ-FEHLER</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SITZUNGSFEHLER</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>UNGÜLTIGE FTP-DATEILISTE</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>CHUNK FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>KEINE VERBINDUNG VERFÜGBAR</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>FIXIERTER SSL-SCHLÜSSEL STIMMT NICHT ÜBEREIN</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>UNGÜLTIGER SSL-ZERTIFIKATSSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STREAM-FEHLER</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURSIVER API-AUFRUF</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTHENTIFIZIERUNGSFEHLER</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-VERBINDUNGSFEHLER</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FEHLER BEIM ÖFFNEN DER DATEI</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNER FEHLER</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOADFEHLER</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL-ANALYSEFEHLER</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>UNGÜLTIGE HTTP-ANFRAGE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP NICHT AUTORISIERT</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP-ZUGRIFF VERBOTEN</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP-DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP-RESSOURCE VERBOTEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP NICHT AKZEPTABEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP-PROXY-AUTHENTIFIZIERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP-RESSOURCE NICHT MEHR VERFÜGBAR</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP-VORBEDINGUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP-ANFRAGE-URI ZU LANG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>INTERNER HTTP-SERVERFEHLER</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP-SERVER UNTERSTÜTZT DIE ANFRAGE NICHT</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP-GATEWAY-FEHLER</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP-DIENST NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Noch keine Dateien</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Wenn Sie die heruntergeladene Datei nicht finden, prüfen Sie den Bereich &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Heruntergeladen&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Suchen Sie nach Stichwörtern oder fügen Sie eine URL auf der &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Startseite&lt;/span&gt; ein, um Dateien herunterzuladen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>No valid URL detected</source>
        <translation>Keine gültige URL erkannt</translation>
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
        <translation>URL analysieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Bitte eine gültige URL verwenden</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Bitte nicht mehrfach herunterladen</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort auswählen</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Tipps zum Einfügen</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Keine gültige URL erkannt. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Kopieren Sie einen Musik- oder Videolink und klicken Sie zum Einfügen auf „+“.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Analysefenster</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>URL zum Herunterladen einfügen</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Fügen Sie eine URL pro Zeile ein. Drücken Sie die Eingabetaste, um weitere URLs hinzuzufügen.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Herunterladen als</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>URL in Zwischenablage automatisch erkennen  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL analysieren</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Wenn die gewählte Qualität nicht verfügbar ist, werden Dateien in der ähnlichsten verfügbaren Qualität gespeichert.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Speicherort auswählen</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Keine gültige URL</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Vorheriger Titel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Abspielen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Nächster Titel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Keine Musik</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Wiederholen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Lautstärke&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-Audio wird unter %1 nicht unterstützt</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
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
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Schließen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 Songs in der Playlist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Liste leeren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Liste leeren</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Dieses Video ist Teil einer Playlist. Möchten Sie die ganze Playlist oder nur den Clip anzeigen?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Clip herunterladen</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Einige Links sind einzelne Videos innerhalb einer Playlist. Möchten Sie die ganze Playlist oder nur den Clip herunterladen?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Abspielen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Löschen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n Titel in der Wiedergabeliste</numerusform>
            <numerusform>%n Titel in der Wiedergabeliste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Fragetext?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Wenn der Download fehlschlägt, melden Sie uns bitte das Problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Der Bericht wird an das Support-Team gesendet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschreiben Sie das Problem ausführlich (max. 1.000 Zeichen)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schreiben Sie Ihre Frage auf (optional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Bitte hinterlassen Sie Ihre Kontakt-E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Geben Sie Ihre E-Mail-Adresse ein (erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Die E-Mail-Adresse darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>The report could not be sent. Please try again later.</source>
        <translation>Der Bericht konnte nicht gesendet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorisieren Sie TikTok, um die In-App-Suche und Downloads</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>von Favoriten, gelikten Videos und privaten Inhalten freizuschalten.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Sie können nur Ihre eigenen Favoriten herunterladen.</translation>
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
        <translation>Dieser Inhalt ist privat oder nicht verfügbar</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Bitte autorisieren Sie, um Downloads altersbeschränkter</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Videos, „Später ansehen“, „Mag ich“-Videos und anderer privater Inhalte freizuschalten.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Suchen Sie nach der Anmeldung erneut, um auf die Inhalte zuzugreifen.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Kein Zugriff auf diesen Inhalt</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Bitte bitten Sie den Uploader, Ihnen Zugriff zu gewähren,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>dann können Sie ihn herunterladen.</translation>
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
        <translation>&lt;html&gt;&lt;p&gt;Download läuft.&lt;br/&gt;Möchten Sie wirklich beenden? Der Download oder Datenabruf einiger Dateien kann fehlschlagen.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Suchen Sie nach Song, Künstler, Album und Songtext.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieren Sie einen Musik- oder Videolink und klicken Sie zum Herunterladen auf „+ URL einfügen“.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Suchen Sie nach Benutzername, Hashtag oder einem beliebigen Begriff zu dem Thema, das Sie interessiert.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Kopieren Sie eine TikTok-URL und klicken Sie zum Herunterladen auf „+ Einfügen“.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Suchen Sie nach einem beliebigen Video, das Sie herunterladen möchten.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieren Sie einen Video- oder Musiklink und klicken Sie zum Herunterladen auf „+ URL einfügen“.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopieren Sie einen Videolink und klicken Sie zum Herunterladen auf „+ URL einfügen“.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Suchen Sie nach beliebigen Inhalten, die Sie herunterladen möchten.</translation>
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
        <translation>Ändern </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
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
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Hinzufügen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download fehlgeschlagen, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto zum lokalen Ordner hinzugefügt: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Bitte überprüfen Sie Ihre Netzwerkverbindung</translation>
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
        <translation>Video</translation>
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
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Das Video hat mehrere Sprachversionen (Audiospuren). Wählen Sie einfach Ihre bevorzugte aus.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Hinzufügen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalton</translation>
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
        <translation>Wiederholen</translation>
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
        <translation>Suchverlaufsliste</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Suchverlauf</translation>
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
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Versuchen Sie andere Suchbegriffe oder &lt;span style=&quot;color: %1;&quot;&gt;kontaktieren Sie uns &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Dieser Kanal hat keine Videos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Dieser Benutzer hat keine Videos veröffentlicht.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Die gelikten Videos dieses Benutzers sind privat oder leer.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Die Favoriten dieses Benutzers sind leer.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie haben eine ungültige URL eingegeben oder die Website wird nicht unterstützt. &lt;br/&gt;Geben Sie einige Wörter ein, um es erneut zu versuchen, oder &lt;span style=&quot;color: %1;&quot;&gt;kontaktieren Sie uns &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Die Dateien wurden bereits heruntergeladen.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Zum Herunterladen auswählen.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Hashtag herunterladen</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source> views</source>
        <translation> Aufrufe</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Melden Sie sich zum Suchen bei Ihrem TikTok-Konto an</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Für den Download ist eine Anmeldung auf der Quellseite erforderlich.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Dieser Inhalt ist privat oder nicht verfügbar</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorisieren Sie TikTok, um die In-App-Suche und Downloads</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>von Favoriten, gelikten und privaten Videos freizuschalten.</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Einige Videos konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Alle anzeigen &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Keine weiteren Ergebnisse</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download fehlgeschlagen, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto zum lokalen Ordner hinzugefügt: </translation>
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
        <translation>Filter</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Stapel-Download</translation>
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
        <translation>Massen-Download</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Playlist herunterladen</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Kanal herunterladen</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Konto herunterladen</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  Videos</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Analysefenster</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-Mail-Adresse ist nicht registriert.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Das Passwort muss 6-18 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Kostenlos registrieren</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Mit der Registrierung stimmen Sie unseren Nutzungsbedingungen zu.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Bereits ein Konto? Anmelden &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Erfolgreich registriert.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Download des Livestreams beenden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Nicht mehr erinnern.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Neuen Tab öffnen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:12pt; color:#333333;&quot;&gt;Schließen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Alle Websites</translation>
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
        <translation>Suchen oder URL einfügen</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Hilfe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menü&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>How to join us?</source>
        <translation>Wie kann ich mitmachen?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Senden Sie eine E-Mail an unser Support-Team, um die Texte der Benutzeroberfläche zu erhalten.
2. Übersetzen Sie sie und senden Sie sie an uns zurück.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Können Sie uns helfen, %1 zu übersetzen?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Vielen Dank für Ihr Interesse an %1. Unser Ziel ist es, unsere Software so zugänglich wie möglich zu machen, damit auch Menschen, die kein Englisch sprechen, sie nutzen können.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>Es ist uns eine Ehre, eine Community von Übersetzern zu haben, die anderen gerne beim Verstehen helfen. Wir würden uns freuen, %1 in Ihrer Sprache zu sehen.</translation>
    </message>
    <message>
        <source>Translators whose translation meets our requirements receive a free %1 license and other special offers.</source>
        <translation>Übersetzer, deren Übersetzung unseren Anforderungen entspricht, erhalten eine kostenlose %1-Lizenz und weitere Sonderangebote.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>Version %1 unterstützt dieses System nicht.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Eine neue Version %1 ist verfügbar. Möchten Sie jetzt aktualisieren?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Update-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Bitte versuchen Sie es erneut oder laden Sie Updates manuell von unserer Website herunter.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Sie verwenden eine veraltete Version. Bitte aktualisieren Sie jetzt, um fortzufahren. Es dauert nur einen Moment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Beim Beenden wird %1 geschlossen und das Update abgebrochen. 
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Exit will close %1. The update being installed goes on. 
Are you sure you want to exit?</source>
        <translation>Beim Beenden wird %1 geschlossen. Das laufende Update wird weiter installiert. 
Möchten Sie wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Sie verwenden die neueste Version %1</translation>
    </message>
    <message>
        <source>Not available for this system</source>
        <translation>Für dieses System nicht verfügbar</translation>
    </message>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>Version %1 unterstützt dieses System nicht.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Verfügbare Updates werden automatisch heruntergeladen und installiert. Sie können Updates auch manuell von unserer Website herunterladen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Damaged download</source>
        <translation>Beschädigter Download</translation>
    </message>
    <message>
        <source>Installer did not start</source>
        <translation>Installationsprogramm wurde nicht gestartet</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Opened in the software installer</source>
        <translation>Im Software-Installer geöffnet</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Wird installiert...</translation>
    </message>
    <message>
        <source>Not signed with the key this computer trusts</source>
        <translation>Nicht mit dem Schlüssel signiert, dem dieser Computer vertraut</translation>
    </message>
    <message>
        <source>No update key can be read on this computer</source>
        <translation>Auf diesem Computer ist kein Update-Schlüssel lesbar</translation>
    </message>
    <message>
        <source>Another install is running</source>
        <translation>Eine andere Installation läuft</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Updates werden heruntergeladen</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Verfügbare Updates werden automatisch heruntergeladen und installiert. Sie können Updates auch manuell von unserer Website herunterladen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Hier klicken zum Herunterladen &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Quelllink anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>VideoWd</name>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo-Passwort</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Das eingegebene Passwort ist falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Bitte geben Sie ein Passwort ein.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Für den Zugriff auf private Videos ist ein Passwort erforderlich. Das Passwort wird nur zum Anfordern eines Zugriffstokens verwendet.</translation>
    </message>
</context>
<context>
    <name>VocalMainTitleWd</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>VocalTitleWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menü&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>104 Mio. Aufrufe - vor 2 Jahren</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändern </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source> views</source>
        <translation> Aufrufe</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Speicherordner ändern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Hinzufügen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalton</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Sie möchten:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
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
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Nicht genügend Speicherplatz. Fortfahren kann zu einem Absturz oder fehlgeschlagenen Download führen. Möchten Sie den Download-Pfad ändern?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download mit einem Klick</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Einige Videos sind möglicherweise nicht in der gewählten Qualität verfügbar. In diesem Fall werden sie in der nächstliegenden Qualität heruntergeladen.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Wählen Sie eine Untertitelsprache zum Herunterladen (falls verfügbar).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Wählen Sie eine Audiosprache zum Herunterladen (falls verfügbar).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max. gleichzeitige Downloads</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Für YouTube-Downloads: Eine hohe Intensität kann das Tempo erhöhen, aber zu einer vorübergehenden IP-Sperre führen.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Duplikate in Playlists und Suchergebnissen überspringen</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Bereits heruntergeladene Dateien beim Massen-Download überspringen</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Unterbrochene Downloads beim Programmstart fortsetzen</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Songtext herunterladen</translation>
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
        <translation>Songtexte als lokale Dateien speichern</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Songtexte in ID3-Tags speichern (USLT-Format)</translation>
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
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Upload-Datum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Download-Speicherort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Speicherplatz freigeben, ohne die heruntergeladenen Dateien zu löschen.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 MB Cache, jetzt leeren&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Programm beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Nicht jugendfreie Websites im Programm ausblenden</translation>
    </message>
    <message>
        <source>ID3 Tag Source</source>
        <translation>ID3-Tag-Quelle</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europäisch</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiatisch</translation>
    </message>
    <message>
        <source>Original Data Protection</source>
        <translation>Schutz vorhandener Daten</translation>
    </message>
    <message>
        <source>When enabled, existing ID3 tags will not be overwritten. Only missing fields will be auto-filled.</source>
        <translation>Wenn aktiviert, werden vorhandene ID3-Tags nicht überschrieben. Nur fehlende Felder werden automatisch ausgefüllt.</translation>
    </message>
    <message>
        <source>Auto-tag only missing fields (keep existing info unchanged)</source>
        <translation>Nur fehlende Felder automatisch taggen (vorhandene Angaben bleiben unverändert)</translation>
    </message>
    <message>
        <source>ID3 Fields Lock</source>
        <translation>ID3-Felder sperren</translation>
    </message>
    <message>
        <source>Lock specific fields (e.g., Title, Artist, Album) to prevent changes during auto-tagging or editing.</source>
        <translation>Sperren Sie einzelne Felder (z. B. Titel, Interpret, Album), damit sie beim automatischen Taggen oder Bearbeiten nicht geändert werden.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Album-Interpret</translation>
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
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Save Mode</source>
        <translation>Speichermodus</translation>
    </message>
    <message>
        <source>By default, auto-matched ID3 info will overwrite your original file. To avoid data loss or mismatches, enable &apos;Save as New File&apos;.</source>
        <translation>Standardmäßig überschreiben automatisch zugeordnete ID3-Angaben Ihre Originaldatei. Um Datenverlust oder falsche Zuordnungen zu vermeiden, aktivieren Sie „Als neue Datei speichern“.</translation>
    </message>
    <message>
        <source>Save as New File (Original file remains unchanged)</source>
        <translation>Als neue Datei speichern (Originaldatei bleibt unverändert)</translation>
    </message>
</context>
<context>
    <name>haskow_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Zum Konverter hinzufügen</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Zum Kompressor hinzufügen</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Zum Zuschneiden hinzufügen</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Zum Zusammenführen hinzufügen</translation>
    </message>
</context>
<context>
    <name>image_wdClass</name>
    <message>
        <source>Find local files</source>
        <translation>Lokale Dateien suchen</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Beim Schließen des Fensters</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Benachrichtigung anzeigen, wenn der Download abgeschlossen ist</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Beim Schließen der Anwendung in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Alle Inhalte für Erwachsene anzeigen</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Analysefenster</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Video-URL hier einfügen.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Untertitel herunterladen, falls verfügbar</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Vorschaubilder nicht jugendfreier Videos beim Suchen &amp;&amp; Herunterladen ausblenden</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Speicherort: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>Klicken, um URL(s) einzufügen</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Bitte beschreiben Sie Ihr Problem und hängen Sie einen Screenshot an, damit wir Ihnen bei der Lösung helfen können.</translation>
    </message>
</context>
<context>
    <name>repair_dialogClass</name>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>YouTube-Downloads sind aufgrund aktueller Änderungen auf der YouTube-Plattform vorübergehend nicht verfügbar.
Wir aktualisieren unser System mit Hochdruck, um diese Funktion schnellstmöglich wiederherzustellen. Vielen Dank für Ihre Geduld.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Fixing YouTube downloads</source>
        <translation>YouTube-Downloads werden repariert</translation>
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
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Bitte melden Sie sich bei Ihrem YouTube-Konto an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>C:/Users/User/AppData/Local/Zintra/Downloads </source>
        <translation>C:/Users/User/AppData/Local/Zintra/Downloads </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändern </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Untertitel/Songtexte</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
</TS>
