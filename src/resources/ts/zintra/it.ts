<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Zintra</source>
        <translation>Zintra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Aggiornato: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Verifica aggiornamenti &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 è disponibile per Windows e macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Scopri di più &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Sito ufficiale di %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>AccountText</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Inserisci il tuo indirizzo email.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Inserisci la tua password.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>La password deve contenere da 6 a 18 caratteri.</translation>
    </message>
    <message>
        <source>Password cannot be only spaces.</source>
        <translation>La password non può contenere solo spazi.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>La password non corrisponde a quella precedente.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
</context>
<context>
    <name>AppSource</name>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Dal vivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Mi piace</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link di condivisione copiato.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Fai clic qui per selezionare più elementi da scaricare.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Seleziona per scaricare</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Scopri come scaricare direttamente con il browser web.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Scarica qui audio Hi-Res o video HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link di condivisione copiato.</translation>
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
        <translation>104 Mln visualizzazioni - 2 anni fa</translation>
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
        <translation>104 Mln visualizzazioni - 2 anni fa</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Selected</source>
        <translation>Selezionati</translation>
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
        <translation> visualizzazioni - </translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso file:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Salta già scaricati</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Hai effettuato l&apos;accesso con la password predefinita.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Modificala per proteggere il tuo account.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>La password deve contenere 6-18 caratteri</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifica riuscita.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Cambia indirizzo email</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Puoi cambiare l&apos;indirizzo email solo una volta al 
mese. Per la verifica è richiesta la password.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Email attuale</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nuova email</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Il tuo indirizzo email è stato modificato.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Usa almeno 6 caratteri</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>La password è stata modificata.</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>Not available for this system</source>
        <translation>Non disponibile per questo sistema</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Promemoria di uscita</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disco pieno</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download del file completato.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Fai clic per vedere &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 attività</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 attività</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 attività</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 attività</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 attività</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Un&apos;intensità elevata può migliorare le prestazioni complessive di download, ma può anche causare un blocco temporaneo dell&apos;indirizzo IP da parte di YouTube.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Qualità migliore</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Per i download da YouTube: scaricare troppi video in poco tempo può causare un blocco temporaneo dell&apos;IP da parte di YouTube. Ti consigliamo di limitare il numero totale di download (ad es. meno di 500 al giorno) e di ridurre il numero massimo di download simultanei (ad es. 3 o meno).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menu Scaricati</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Aggiungi alla playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Correggi tag MP3 automaticamente↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Trova il testo del brano↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>stato</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Find local files</source>
        <translation>Trova file locali</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu In download</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>status</source>
        <translation>stato</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversione musica</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Unione video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Il download richiede l&apos;accesso al sito di origine.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Questo è un video privato.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Nessun accesso a questo contenuto.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Segnala</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Downloading(</source>
        <translation>In download(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Download simultanei max:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutti</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Sospendi tutti</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Per i download da YouTube: un&apos;intensità elevata può aumentare la velocità, ma può causare un blocco temporaneo dell&apos;IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vuoi davvero eliminare l&apos;elenco?</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambia percorso file</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modifica riuscita.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Il percorso di download attuale è</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Puoi modificarlo nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 attività</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 attività</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 attività</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 attività</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 attività</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 attività</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversione musica ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Unione video ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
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
        <translation>Durata</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Meno di 4 minuti</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minuti</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Oltre 20 minuti</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest&apos;anno</translation>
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
        <translation>Finestra di analisi</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Nessun problema. Ti invieremo un&apos;email per reimpostare la password.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Inserisci l&apos;email registrata</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia email</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Torna all&apos;accesso</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Controlla la posta in arrivo/spam per reimpostare la password.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Nessun problema. Ti invieremo un&apos;email per
reimpostare la password.</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>Ora sei in modalità a schermo intero. Premi ESC per uscire!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB di cache svuotati.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
    <message>
        <source>The program could not be set to run on startup.</source>
        <translation>Impossibile impostare l&apos;avvio automatico del programma.</translation>
    </message>
    <message>
        <source>The program could not be removed from startup.</source>
        <translation>Impossibile rimuovere il programma dall&apos;avvio automatico.</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>svuota ora&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>di cache</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Come scaricare</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Come scaricare?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have questions? Go to &lt;span style=&quot; text-decoration: underline;&quot;&gt;Help &amp;amp; Support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hai domande? Vai a &lt;span style=&quot; text-decoration: underline;&quot;&gt;Guida &amp;amp; supporto&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Digita brani, artisti, album o testi. Quindi fai clic sul pulsante Cerca.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to
download directly according to your Settings.</source>
        <translation>Suggerimento 1. Fai clic su &quot;MP3&quot; o &quot;MP4&quot; per
scaricare direttamente in base alle Impostazioni.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Suggerimento 2. Fai clic su &quot;Scarica&quot; per scegliere formato e qualità e scaricare.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Suggerimento 1. Fai clic su &quot;MP4&quot; o &quot;MP3&quot; per scaricare direttamente in base alle Impostazioni.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Cerca per parole chiave o incolla gli URL. Quindi fai clic sul pulsante Cerca.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Suggerimento 1. Fai clic su &quot;MP3&quot; o &quot;MP4&quot; per scaricare direttamente in base alle Impostazioni.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hai domande? Vai al &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centro assistenza&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Cerca per nome utente, hashtag o qualsiasi termine relativo all&apos;argomento che ti interessa.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, ho capito.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Fai clic su &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; per scaricare con un solo clic. Formato e qualità attuali: %1 e %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Come scaricare dai siti</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Come scaricare dai siti supportati?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Vai al sito che ti interessa.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Riproduci il video o l&apos;audio che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Fai clic sul pulsante di download, quindi scegli formato e qualità.</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Codice di errore(%1): %2</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nessun risultato per </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files are deleted from your disk.</source>
        <translation>Vuoi davvero eliminare l&apos;elenco? I relativi file verranno eliminati dal disco.</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Impossibile aprire questo file.</translation>
    </message>
    <message>
        <source>Do you really want to delete this file? It is deleted from your disk.</source>
        <translation>Vuoi davvero eliminare questo file? Verrà eliminato dal disco.</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Questo brano è già nella tua playlist.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Email non registrata.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>La password deve contenere 6-18 caratteri.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Password dimenticata &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Sei nuovo? Registrati  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Accesso non riuscito.</translation>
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
        <translation>Cambia percorso file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hai domande? Vai al &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centro assistenza&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Esplora</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Rimuovi filigrana</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Vai al sito web che ti interessa.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Riproduci il video o la musica che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Riproduci il video che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Riproduci la musica o il video che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Fai clic su Scarica e scegli la qualità.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Download in corso.&lt;br/&gt;Vuoi davvero uscire? Il download o il recupero dei dati di alcuni file potrebbe non riuscire.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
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
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Come scaricare&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Fai clic qui per scaricare musica e video</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Niente da analizzare. Riproduci prima video o file audio.</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorizza TikTok per sbloccare il download di Preferiti, video con Mi piace e video privati.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorizza YouTube per sbloccare il download di video con limiti di età, Guarda più tardi, video piaciuti e contenuti privati.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Pulsante di download rapido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Come scaricare?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Cerca per parole chiave o incolla qui l&apos;URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Siti popolari</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Mostra tutto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Consulta la guida rapida</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Esplora YouTube</translation>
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
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>Riproduci musica</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Aggiungi alla playlist</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Visualizza link di origine</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Altre azioni</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Riproduci tutto</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Trova file locali</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Controlla la connessione 
di rete.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Riprova</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLLO NON SUPPORTATO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INIZIALIZZAZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL NON CORRETTO</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NON INTEGRATO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>IMPOSSIBILE RISOLVERE IL PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>IMPOSSIBILE RISOLVERE L&apos;HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>IMPOSSIBILE CONNETTERSI</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RISPOSTA DEL SERVER ANOMALA</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCESSO REMOTO NEGATO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ACCEPT FTP NON RIUSCITO</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RISPOSTA PASS FTP ANOMALA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIMEOUT ACCEPT FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RISPOSTA PASV FTP ANOMALA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO FTP 227 ANOMALO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>IMPOSSIBILE OTTENERE L&apos;HOST FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>IMPOSSIBILE IMPOSTARE IL TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FILE PARZIALE</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>IMPOSSIBILE RECUPERARE IL FILE FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERRORE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP HA RESTITUITO UN ERRORE</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERRORE DI SCRITTURA</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>CARICAMENTO NON RIUSCITO</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERRORE DI LETTURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMORIA ESAURITA</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIMEOUT DELL&apos;OPERAZIONE</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>PORT FTP NON RIUSCITO</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>IMPOSSIBILE USARE REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERRORE DI INTERVALLO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERRORE HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERRORE DI CONNESSIONE SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>RIPRESA DEL DOWNLOAD NON RIUSCITA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>IMPOSSIBILE LEGGERE IL FILE</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>BIND LDAP NON RIUSCITO</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>RICERCA LDAP NON RIUSCITA</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNZIONE NON TROVATA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROTTO DA CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGOMENTO DI FUNZIONE NON VALIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>INTERFACCIA NON RIUSCITA</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROPPI REINDIRIZZAMENTI</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPZIONE SCONOSCIUTA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTASSI OPZIONE TELNET NON VALIDA</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETO50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETO51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NESSUN DATO RICEVUTO</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTORE SSL NON TROVATO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>IMPOSSIBILE IMPOSTARE IL MOTORE SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERRORE DI INVIO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERRORE DI RICEZIONE</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA CON IL CERTIFICATO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERRORE DI CIFRATURA SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFICA DEL PEER NON RIUSCITA</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICA DEL CONTENUTO NON VALIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP NON VALIDO</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>DIMENSIONE FILE SUPERATA</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>USO DI SSL NON RIUSCITO</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>RIAVVOLGIMENTO IN INVIO NON RIUSCITO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>INIZIALIZZAZIONE MOTORE SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ACCESSO NEGATO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>FILE TFTP NON TROVATO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>PERMESSO TFTP NEGATO</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO PIENO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>OPERAZIONE TFTP NON CONSENTITA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>ID TFTP SCONOSCIUTO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>IL FILE REMOTO ESISTE GIÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>UTENTE TFTP INESISTENTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONVERSIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIONE RICHIESTA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FILE CERTIFICATO CA SSL NON VALIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FILE REMOTO NON TROVATO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERRORE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>CHIUSURA SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NON PRONTO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>FILE CRL SSL NON VALIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERRORE DELL&apos;EMITTENTE SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>PRET FTP NON RIUSCITO</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERRORE CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERRORE DI SESSIONE RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>ELENCO FILE FTP NON VALIDO</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BLOCCO NON RIUSCITO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NESSUNA CONNESSIONE DISPONIBILE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>CHIAVE PUBBLICA SSL FISSATA NON CORRISPONDENTE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATO DEL CERTIFICATO SSL NON VALIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERRORE DI STREAM HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>CHIAMATA API RICORSIVA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERRORE DI AUTENTICAZIONE</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERRORE DI CONNESSIONE QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERRORE DI APERTURA DEL FILE</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERRORE INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERRORE DI DOWNLOAD</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERRORE DI ANALISI DELL&apos;URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>RICHIESTA HTTP NON VALIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP NON AUTORIZZATO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>ACCESSO HTTP VIETATO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>FILE HTTP NON TROVATO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>RISORSA HTTP VIETATA</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP NON ACCETTABILE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>AUTENTICAZIONE PROXY HTTP RICHIESTA</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>RISORSA HTTP NON PIÙ DISPONIBILE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>PRECONDIZIONE HTTP NON SODDISFATTA</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>URI DELLA RICHIESTA HTTP TROPPO LUNGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>ERRORE INTERNO DEL SERVER HTTP</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>IL SERVER HTTP NON SUPPORTA LA RICHIESTA</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>ERRORE GATEWAY HTTP</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>SERVIZIO HTTP NON DISPONIBILE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Ancora nessun file</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Se non trovi il file scaricato, controlla in &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Scaricati&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cerca parole chiave o incolla un URL dalla &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; per scaricare i file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>No valid URL detected</source>
        <translation>Nessun URL valido rilevato</translation>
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
        <translation>Analizza URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Usa un URL valido</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Evita download ripetuti</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Suggerimenti per incollare</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nessun URL valido rilevato. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Copia un link di musica o video e fai clic su &quot;+&quot; per incollarlo.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Finestra di analisi</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Incolla l&apos;URL da scaricare</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Incolla un URL per riga. Premi Invio per aggiungerne altri.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Scarica come</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Percorso file</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Rileva automaticamente URL negli appunti  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analizza URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Se la qualità selezionata non è disponibile, i file verranno salvati nella qualità più simile disponibile.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleziona percorso di salvataggio</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Nessun URL valido</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Precedente&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Riproduci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Successivo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Nessuna musica</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ripeti&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>L&apos;audio M4A non è supportato su %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Riproduzione casuale</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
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
        <translation>Coda di riproduzione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Chiudi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 brani nella playlist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Svuota elenco&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Svuota elenco</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Questo video fa parte di una playlist. Vuoi mostrare l&apos;intera playlist o solo il clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Scarica clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Alcuni link sono singoli video all&apos;interno di una playlist. Vuoi scaricare l&apos;intera playlist o solo il clip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Riproduci&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Elimina&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n brano nella playlist</numerusform>
            <numerusform>%n brani nella playlist</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Testo della domanda?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se il download non riesce, segnalaci il problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>La segnalazione verrà inviata al team di supporto</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descrivi il problema in dettaglio (max 1.000 caratteri)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Scrivi la tua domanda (facoltativo)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lascia il tuo indirizzo email di contatto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Inserisci la tua email (obbligatoria)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;email non può essere vuota.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <source>The report could not be sent. Please try again later.</source>
        <translation>Impossibile inviare la segnalazione. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorizza TikTok per attivare la ricerca nell&apos;app e sbloccare il download</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>di preferiti, video piaciuti e contenuti privati.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Puoi scaricare solo i tuoi Preferiti.</translation>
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
        <translation>Questo contenuto è privato o non disponibile</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorizza per sbloccare i download di video con limiti di età,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Guarda più tardi, video che ti piacciono e altri contenuti privati.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Dopo l&apos;accesso, ripeti la ricerca per accedere ai contenuti.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Nessun accesso a questo contenuto</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Chiedi all&apos;autore di concederti l&apos;accesso</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>e potrai scaricarlo.</translation>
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
        <translation>&lt;html&gt;&lt;p&gt;Download in corso.&lt;br/&gt;Vuoi davvero uscire? Il download o il recupero dei dati di alcuni file potrebbe non riuscire.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Cerca per brano, artista, album e testo.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un link di musica o video e fai clic su &quot;+ Incolla URL&quot; per scaricare.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Cerca per nome utente, hashtag o qualsiasi termine relativo all&apos;argomento che ti interessa.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copia un URL di TikTok e fai clic su &quot;+ Incolla&quot; per scaricare.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Cerca qualsiasi video che vuoi scaricare.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un link di video o musica e fai clic su &quot;+ Incolla URL&quot; per scaricare.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un link video e fai clic su &quot;+ Incolla URL&quot; per scaricare.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Cerca qualsiasi contenuto che vuoi scaricare.</translation>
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
        <translation>Modifica </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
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
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Aggiunta non riuscita.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download non riuscito, riprova</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto aggiunta alla cartella locale: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Controlla la connessione di rete</translation>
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
        <translation>Scarica</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Il video ha più versioni linguistiche (tracce audio). Scegli quella che preferisci.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Aggiunta non riuscita.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio originale</translation>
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
        <translation>Riprova</translation>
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
        <translation>Elenco cronologia ricerche</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Cronologia ricerche</translation>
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
        <translation>Nessun risultato trovato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prova con altre parole chiave o &lt;span style=&quot;color: %1;&quot;&gt;contattaci &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Questo canale non ha video.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Questo utente non ha pubblicato alcun video.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>I video piaciuti a questo utente sono privati o assenti.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>I preferiti di questo utente sono vuoti.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nessun risultato trovato</translation>
    </message>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hai inserito un URL non valido o il sito non è supportato. &lt;br/&gt;Inserisci alcune parole per riprovare o &lt;span style=&quot;color: %1;&quot;&gt;contattaci &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selezionati</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>I file sono già stati scaricati.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Seleziona per scaricare.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Scarica hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizzazioni</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Accedi al tuo account TikTok per cercare</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Il download richiede l&apos;accesso al sito di origine.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Questo contenuto è privato o non disponibile</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorizza TikTok per attivare la ricerca nell&apos;app e sbloccare il download</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>di Preferiti, video con Mi piace e video privati.</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Non è stato possibile caricare alcuni video.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Mostra tutto &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Nessun altro risultato</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download non riuscito, riprova</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto aggiunta alla cartella locale: </translation>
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
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download in blocco</translation>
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
        <translation>Download multiplo</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Scarica playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Scarica canale</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Scarica account</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  video</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Finestra di analisi</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Email non registrata.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>La password deve contenere 6-18 caratteri.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrati gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Registrandoti, accetti i nostri Termini di utilizzo.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Hai già un account? Accedi &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registrazione completata.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Terminare il download della diretta?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Non ricordarmelo più.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Apri una nuova scheda&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:12pt; color:#333333;&quot;&gt;Chiudi&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Tutti i siti</translation>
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
        <translation>Cerca o incolla URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Guida&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Come partecipare?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Invia un&apos;email al nostro team di supporto per ricevere i testi dell&apos;interfaccia.
2. Traducili e rimandaceli.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia email</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Puoi aiutarci a tradurre %1?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Grazie per il tuo interesse per %1. Il nostro obiettivo è sempre stato rendere il nostro software il più accessibile possibile, affinché possa usarlo anche chi non parla inglese.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>È un onore avere una comunità di traduttori che amano aiutare gli altri a capire. Saremmo felici di vedere %1 nella tua lingua.</translation>
    </message>
    <message>
        <source>Translators whose translation meets our requirements receive a free %1 license and other special offers.</source>
        <translation>I traduttori la cui traduzione soddisfa i nostri requisiti ricevono una licenza gratuita di %1 e altre offerte speciali.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>La versione %1 non supporta questo sistema.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Stai usando l&apos;ultima versione %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>È disponibile una nuova versione %1. Vuoi aggiornare ora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Verifica aggiornamenti non riuscita</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Riprova oppure scarica manualmente gli aggiornamenti dal nostro sito web.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Fai clic qui per scaricare &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Stai usando una versione obsoleta. Aggiorna ora per continuare. Ci vorranno solo pochi istanti.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Uscendo, %1 verrà chiuso e l&apos;aggiornamento interrotto. 
Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>Exit will close %1. The update being installed goes on. 
Are you sure you want to exit?</source>
        <translation>Uscendo, %1 verrà chiuso. L&apos;aggiornamento in fase di installazione proseguirà. 
Vuoi davvero uscire?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Hai già la versione più recente!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Stai usando l&apos;ultima versione %1</translation>
    </message>
    <message>
        <source>Not available for this system</source>
        <translation>Non disponibile per questo sistema</translation>
    </message>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>La versione %1 non supporta questo sistema.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Download degli aggiornamenti</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Gli aggiornamenti disponibili verranno scaricati e installati automaticamente, oppure puoi scaricarli manualmente dal nostro sito web.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Fai clic qui per scaricare &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Esegui in background</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Damaged download</source>
        <translation>Download danneggiato</translation>
    </message>
    <message>
        <source>Installer did not start</source>
        <translation>Il programma di installazione non si è avviato</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>Opened in the software installer</source>
        <translation>Aperto nell&apos;installatore</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installazione...</translation>
    </message>
    <message>
        <source>Not signed with the key this computer trusts</source>
        <translation>Non firmato con la chiave di cui si fida questo computer</translation>
    </message>
    <message>
        <source>No update key can be read on this computer</source>
        <translation>Nessuna chiave di aggiornamento leggibile su questo computer</translation>
    </message>
    <message>
        <source>Another install is running</source>
        <translation>È in corso un&apos;altra installazione</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Download degli aggiornamenti</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Gli aggiornamenti disponibili verranno scaricati e installati automaticamente, oppure puoi scaricarli manualmente dal nostro sito web.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Fai clic qui per scaricare &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Visualizza link di origine</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Altre azioni</translation>
    </message>
</context>
<context>
    <name>VideoWd</name>
    <message>
        <source>Find local files</source>
        <translation>Trova file locali</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Password Vimeo</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>La password inserita non è corretta. Riprova.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Inserisci una password.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Per accedere ai video privati è richiesta una password. La password viene usata solo per richiedere un token di accesso.</translation>
    </message>
</context>
<context>
    <name>VocalMainTitleWd</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>104 Mln visualizzazioni - 2 anni fa</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifica </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizzazioni</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambia cartella di salvataggio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Aggiunta non riuscita.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Audio originale</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Ricerca aggiornamenti ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Hai già la versione più recente!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Vuoi:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Chiudi applicazione</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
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
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Spazio su disco insufficiente. Continuare può causare un arresto anomalo o il fallimento del download. Vuoi cambiare il percorso di download?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download con un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Alcuni video potrebbero non essere disponibili nella qualità scelta. In tal caso, verranno scaricati nella qualità più vicina.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Scegli una lingua dei sottotitoli da scaricare (se disponibile).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Scegli una lingua audio da scaricare (se disponibile).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Download simultanei max</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Per i download da YouTube: un&apos;intensità elevata può aumentare la velocità, ma può causare un blocco temporaneo dell&apos;IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Salta i duplicati in playlist e risultati di ricerca</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Salta i file già scaricati durante il download multiplo</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Riprendi i download interrotti all&apos;avvio dell&apos;app</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Scarica testo</translation>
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
        <translation>Salva i testi come file locali</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Salva i testi nei tag ID3 (formato USLT)</translation>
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
        <translation>Funzionalità</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Percorso di download</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Svuota cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libera spazio su disco senza eliminare i file scaricati.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 MB di cache, svuota ora&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Avvia il programma all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Nascondi i siti per adulti nel programma</translation>
    </message>
    <message>
        <source>ID3 Tag Source</source>
        <translation>Fonte dei tag ID3</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europea</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiatica</translation>
    </message>
    <message>
        <source>Original Data Protection</source>
        <translation>Protezione dei dati originali</translation>
    </message>
    <message>
        <source>When enabled, existing ID3 tags will not be overwritten. Only missing fields will be auto-filled.</source>
        <translation>Se attivata, i tag ID3 esistenti non vengono sovrascritti. Vengono compilati automaticamente solo i campi mancanti.</translation>
    </message>
    <message>
        <source>Auto-tag only missing fields (keep existing info unchanged)</source>
        <translation>Tagga automaticamente solo i campi mancanti (le informazioni esistenti restano invariate)</translation>
    </message>
    <message>
        <source>ID3 Fields Lock</source>
        <translation>Blocco dei campi ID3</translation>
    </message>
    <message>
        <source>Lock specific fields (e.g., Title, Artist, Album) to prevent changes during auto-tagging or editing.</source>
        <translation>Blocca campi specifici (ad es. Titolo, Artista, Album) perché non cambino durante il tagging automatico o la modifica.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Artista dell&apos;album</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Numero di traccia</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Save Mode</source>
        <translation>Modalità di salvataggio</translation>
    </message>
    <message>
        <source>By default, auto-matched ID3 info will overwrite your original file. To avoid data loss or mismatches, enable &apos;Save as New File&apos;.</source>
        <translation>Per impostazione predefinita, le informazioni ID3 trovate automaticamente sovrascrivono il file originale. Per evitare perdite di dati o abbinamenti errati, attiva «Salva come nuovo file».</translation>
    </message>
    <message>
        <source>Save as New File (Original file remains unchanged)</source>
        <translation>Salva come nuovo file (il file originale resta invariato)</translation>
    </message>
</context>
<context>
    <name>haskow_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Aggiungi al convertitore</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Aggiungi al compressore</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Aggiungi al taglio</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Aggiungi all&apos;unione</translation>
    </message>
</context>
<context>
    <name>image_wdClass</name>
    <message>
        <source>Find local files</source>
        <translation>Trova file locali</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Alla chiusura della finestra</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Mostra una notifica al termine del download</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Riduci nell&apos;area di notifica alla chiusura dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Mostra tutti i contenuti per adulti</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Finestra di analisi</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Incolla qui l&apos;URL del video.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Scarica i sottotitoli se disponibili</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Nascondi le miniature dei video per adulti durante ricerca &amp;&amp; download</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Percorso file: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>Fai clic per incollare gli URL</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Descrivi il problema e allega uno screenshot, così potremo aiutarti a risolverlo.</translation>
    </message>
</context>
<context>
    <name>repair_dialogClass</name>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>I download da YouTube sono temporaneamente non disponibili a causa di recenti modifiche alla piattaforma YouTube.
Stiamo aggiornando il nostro sistema con urgenza per ripristinare questa funzione il prima possibile. Grazie per la pazienza.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Fixing YouTube downloads</source>
        <translation>Correzione dei download da YouTube</translation>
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
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Accedi al tuo account YouTube e riprova.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>C:/Users/User/AppData/Local/Zintra/Downloads </source>
        <translation>C:/Users/User/AppData/Local/Zintra/Downloads </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifica </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Sottotitoli/Testi</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifiche</translation>
    </message>
</context>
</TS>
