<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en_US">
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
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 finns för Windows och macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Läs mer &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Officiell webbplats för %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Läs mer</translation>
    </message>
</context>
<context>
    <name>AccountText</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Ange ditt lösenord.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Lösenordet måste vara 6–18 tecken.</translation>
    </message>
    <message>
        <source>Password cannot be only spaces.</source>
        <translation>Lösenordet får inte bara bestå av mellanslag.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Lösenordet matchar inte det föregående.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Ange ditt namn.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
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
        <translation>Videor</translation>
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
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Gillade</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Delningslänken har kopierats.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicka här för att markera flera objekt att ladda ned.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Markera för att ladda ned</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Lär dig hur du laddar ned direkt med webbläsaren.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Ladda ned Hi-Res-ljud eller HD-video här.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Delningslänken har kopierats.</translation>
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
        <translation>104 milj. visningar - för 2 år sedan</translation>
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
        <translation>104 milj. visningar - för 2 år sedan</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Selected</source>
        <translation>Markerade</translation>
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
        <translation> visningar - </translation>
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
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Hoppa över nedladdade</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Du är just nu inloggad med standardlösenordet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Byt det för att hålla ditt konto säkert.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Lösenordet måste ha 6-18 tecken</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändringen är klar.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Ändra e-postadress</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Du kan bara ändra din e-postadress en gång i 
månaden. Lösenord krävs för verifiering.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Nuvarande e-post</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Ny e-post</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Din e-postadress har ändrats.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Använd minst 6 tecken</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ditt lösenord har ändrats.</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>Not available for this system</source>
        <translation>Inte tillgängligt för det här systemet</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Påminnelse vid avslut</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disken är full</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Filen har laddats ned.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klicka för att visa &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 uppgifter</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 uppgifter</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 uppgifter</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 uppgifter</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 uppgifter</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Hög intensitet kan förbättra den totala nedladdningsprestandan, men kan också leda till att YouTube tillfälligt blockerar din IP-adress.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>För YouTube-nedladdningar: Att ladda ned för många videor på kort tid kan leda till en tillfällig IP-blockering från YouTube. Vi rekommenderar att du begränsar det totala antalet nedladdningar (t.ex. under 500 per dag) och sänker maximalt antal nedladdningsuppgifter (t.ex. 3 eller färre).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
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
        <translation>Meny för nedladdat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Lägg till i spellista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsare</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Rätta MP3-taggar automatiskt↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Hitta låttext↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>status</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Find local files</source>
        <translation>Hitta lokala filer</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Meny för nedladdningar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsare</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Öppna länk i webbläsare</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konverterar musik</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Sammanfogar video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Det här är en privat video.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Ingen åtkomst till det här innehållet.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapportera</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Downloading(</source>
        <translation>Laddar ned(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max antal uppgifter:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Öka hastigheten</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>För YouTube-nedladdningar: Hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-blockering</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filplats</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändringen är klar.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Din nuvarande nedladdningsplats är</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Du kan ändra det i Inställningar.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 uppgifter</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 uppgifter</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 uppgifter</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 uppgifter</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 uppgifter</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konverterar musik ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Sammanfogar video ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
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
        <translation>Längd</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Under 4 minuter</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minuter</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Över 20 minuter</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Den här veckan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Den här månaden</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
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
        <translation>Analysfönster</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Glömt lösenord</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande som hjälper dig att återställa lösenordet.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Ange din registrerade e-postadress</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Tillbaka till inloggning</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Kontrollera din inkorg/skräppost för att återställa lösenordet.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande som hjälper
dig att återställa lösenordet.</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>Du är nu i helskärmsläge. Tryck på ESC för att avsluta!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache har rensats.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>The program could not be set to run on startup.</source>
        <translation>Programmet kunde inte ställas in att starta vid systemstart.</translation>
    </message>
    <message>
        <source>The program could not be removed from startup.</source>
        <translation>Programmet kunde inte tas bort från autostart.</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>rensa nu&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>cache</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Så laddar du ned</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ned?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have questions? Go to &lt;span style=&quot; text-decoration: underline;&quot;&gt;Help &amp;amp; Support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Har du frågor? Gå till &lt;span style=&quot; text-decoration: underline;&quot;&gt;Hjälp &amp;amp; support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Skriv låtar, artister, album eller låttexter. Klicka sedan på knappen Sök.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to
download directly according to your Settings.</source>
        <translation>Tips 1. Klicka på knappen ”MP3” eller ”MP4” för att
ladda ned direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tips 2. Klicka på knappen ”Ladda ned” för att välja format och kvalitet och ladda ned.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Tips 1. Klicka på knappen ”MP4” eller ”MP3” för att ladda ned direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Sök med nyckelord eller klistra in URL:er. Klicka sedan på knappen Sök.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tips 1. Klicka på knappen ”MP3” eller ”MP4” för att ladda ned direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Har du frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Sök på användarnamn, hashtagg eller valfri term som rör ämnet du är intresserad av.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, jag förstår.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klicka på ”%3&lt;span style=&quot;font-size:12pt;&quot;&gt;” för att ladda ned med ett enda klick. Ditt nuvarande format och din kvalitet är %1 och %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Ladda ned från webbplatser</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hur laddar jag ned från webbplatser som stöds?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Gå till webbplatsen som intresserar dig.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Spela upp videon eller ljudet som du vill ladda ned.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klicka på nedladdningsknappen och välj sedan format och kvalitet.</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Felkod(%1): %2</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Vi hittade ingen träff för </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files are deleted from your disk.</source>
        <translation>Vill du verkligen ta bort listan? Dess filer tas bort från disken.</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Den här filen kan inte öppnas.</translation>
    </message>
    <message>
        <source>Do you really want to delete this file? It is deleted from your disk.</source>
        <translation>Vill du verkligen ta bort den här filen? Den tas bort från disken.</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Låten finns redan i din spellista.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-postadressen är inte registrerad.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Lösenordet måste ha 6-18 tecken.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kom ihåg lösenordet</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Glömt lösenordet? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Ny här? Registrera dig  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Du är inloggad</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggningen misslyckades.</translation>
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
        <translation>Ändra filplats</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Har du frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Ta bort vattenstämpel</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdat</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Gå till webbplatsen som intresserar dig.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Spela upp videon eller musiken som du vill ladda ned.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Spela upp videon som du vill ladda ned.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Spela upp musiken eller videon som du vill ladda ned.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klicka på Ladda ned och välj kvalitet.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Nedladdning pågår.&lt;br/&gt;Vill du verkligen avsluta? Vissa filer eller data kanske inte laddas ned.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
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
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Så laddar du ned&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klicka här för att ladda ned musik och video</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Inget att analysera. Spela upp videor eller ljudfiler först.</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Auktorisera TikTok för att låsa upp nedladdning av favoriter, gillade och privata videor.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Auktorisera YouTube för att låsa upp nedladdning av åldersbegränsade videor, Titta senare, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Knapp för snabbnedladdning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ned?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Sök med nyckelord eller klistra in URL här</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populära webbplatser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Visa alla&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Visa snabbstartsguiden</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Bläddra på YouTube</translation>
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
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>Spela musik</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Lägg till i spellista</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Visa källänk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Fler åtgärder</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Spela alla</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Hitta lokala filer</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Kontrollera din 
nätverksanslutning.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Försök igen</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOKOLLET STÖDS INTE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIERING MISSLYCKADES</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>FELAKTIGT FORMATERAD URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>INTE INBYGGT</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>KUNDE INTE SLÅ UPP PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>KUNDE INTE SLÅ UPP VÄRD</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>KUNDE INTE ANSLUTA</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>KONSTIGT SERVERSVAR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>FJÄRRÅTKOMST NEKAD</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: ACCEPT MISSLYCKADES</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: KONSTIGT PASS-SVAR</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: TIDSGRÄNS FÖR ACCEPT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: KONSTIGT PASV-SVAR</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: KONSTIGT 227-FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: KAN INTE HÄMTA VÄRD</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: KUNDE INTE ANGE TYP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>OFULLSTÄNDIG FIL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: KUNDE INTE HÄMTA FIL</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>FÖRÅLDRAD20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FEL</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP: FEL RETURNERADES</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SKRIVFEL</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>FÖRÅLDRAD24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPPLADDNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LÄSFEL</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>SLUT PÅ MINNE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIDSGRÄNSEN FÖR ÅTGÄRDEN ÖVERSKREDS</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>FÖRÅLDRAD29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: PORT MISSLYCKADES</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: KUNDE INTE ANVÄNDA REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>FÖRÅLDRAD32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>INTERVALLFEL</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP: POST-FEL</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL: ANSLUTNINGSFEL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>KUNDE INTE ÅTERUPPTA NEDLADDNING</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>KUNDE INTE LÄSA FIL</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: KAN INTE BINDA</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: SÖKNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>FÖRÅLDRAD40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNKTIONEN HITTADES INTE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>AVBRUTEN AV CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>FELAKTIGT FUNKTIONSARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>FÖRÅLDRAD44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>GRÄNSSNITTSFEL</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>FÖRÅLDRAD46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>FÖR MÅNGA OMDIRIGERINGAR</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OKÄNT ALTERNATIV</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET: SYNTAXFEL I ALTERNATIV</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>FÖRÅLDRAD50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>FÖRÅLDRAD51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>INGET SVAR</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL: MOTORN HITTADES INTE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL: KUNDE INTE ANGE MOTOR</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SÄNDNINGSFEL</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>MOTTAGNINGSFEL</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>FÖRÅLDRAD57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL: CERTIFIKATPROBLEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL: CHIFFERFEL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFIERING AV MOTPART MISSLYCKADES</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>FELAKTIG INNEHÅLLSKODNING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP: OGILTIG URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>FILSTORLEKEN HAR ÖVERSKRIDITS</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>KUNDE INTE ANVÄNDA SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>KUNDE INTE SPOLA TILLBAKA VID SÄNDNING</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL: MOTORINITIERING MISSLYCKADES</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>INLOGGNING NEKAD</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: HITTADES INTE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: BEHÖRIGHET SAKNAS</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>FJÄRRDISKEN ÄR FULL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OTILLÅTEN ÅTGÄRD</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: OKÄNT ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>FJÄRRFILEN FINNS REDAN</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: ANVÄNDAREN FINNS INTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONVERTERING MISSLYCKADES</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>KONVERTERING KRÄVS</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL: FELAKTIG CA-CERTIFIKATFIL</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FJÄRRFILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FEL</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL: AVSTÄNGNING MISSLYCKADES</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET INTE REDO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL: FELAKTIG CRL-FIL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL: UTFÄRDARFEL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: PRET MISSLYCKADES</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: CSEQ-FEL</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: SESSIONSFEL</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: FELAKTIG FILLISTA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>FEL I DATABLOCK</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>INGEN ANSLUTNING TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: FÄST OFFENTLIG NYCKEL MATCHAR INTE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: OGILTIG CERTIFIKATSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STRÖMFEL</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURSIVT API-ANROP</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTENTISERINGSFEL</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-ANSLUTNINGSFEL</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FEL VID ÖPPNING AV FIL</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNT FEL</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>NEDLADDNINGSFEL</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FEL VID TOLKNING AV URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: OGILTIG BEGÄRAN</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: OBEHÖRIG</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ÅTKOMST NEKAD</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: FILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RESURSEN ÄR FÖRBJUDEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: INTE GODTAGBART</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXYAUTENTISERING KRÄVS</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: ALDRIG TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: FÖRHANDSVILLKOR UPPFYLLDES INTE</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: BEGÄRANS URI ÄR FÖR LÅNG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNT SERVERFEL</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVERN STÖDER INTE BEGÄRAN</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAYFEL</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: KAN INTE NÅ TJÄNSTEN</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>OKÄNT</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Inga filer ännu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Om du inte hittar den nedladdade filen kan du titta under &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Nedladdat&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sök på nyckelord eller klistra in en URL från &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; för att ladda ned filer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>No valid URL detected</source>
        <translation>Ingen giltig URL hittades</translation>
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
        <translation>Analysera URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Använd en giltig URL</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Ladda inte ned upprepade gånger</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Tips för inklistring</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Ingen giltig URL hittades. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på ”+” för att klistra in.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Uppfattat</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Analysfönster</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Klistra in URL:en för att ladda ned</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Klistra in en URL per rad. Tryck på Retur för att lägga till fler URL:er.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Ladda ned som</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Identifiera URL i urklipp automatiskt  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analysera URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Om den valda kvaliteten inte är tillgänglig sparas filerna i den närmaste kvalitet som finns.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Ingen giltig URL</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Föregående&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Spela upp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Nästa&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Ingen musik</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Upprepa&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Volym&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Spellista&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-ljud stöds inte på %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Upprepa alla</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Uppspelningskö</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 låtar i spellistan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Töm listan&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Töm listan</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Den här videon ingår i en spellista. Vill du visa hela spellistan eller bara klippet?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Ladda ned klipp</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Vissa länkar är enskilda videor i en spellista. Vill du ladda ned hela spellistan eller bara klippet?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Spela upp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ta bort&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n låt i spellistan</numerusform>
            <numerusform>%n låtar i spellistan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Frågetext?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Om nedladdningen misslyckas kan du rapportera problemet till oss. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Rapporten skickas till supportteamet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beskriv problemet i detalj (max 1 000 tecken)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Skriv din fråga (valfritt)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lämna din e-postadress så att vi kan kontakta dig</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ange din e-postadress (obligatoriskt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-postadressen får inte vara tom.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>The report could not be sent. Please try again later.</source>
        <translation>Rapporten kunde inte skickas. Försök igen senare.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och låsa upp nedladdning</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>av favoriter, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Du kan bara ladda ned dina egna favoriter.</translation>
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
        <translation>Innehållet är privat eller otillgängligt</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Godkänn för att låsa upp nedladdning av åldersbegränsade videor,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Titta senare, gillade videor och annat privat innehåll.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Sök igen efter inloggningen för att komma åt innehållet.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Ingen åtkomst till detta innehåll</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Be uppladdaren att ge dig åtkomst,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>sedan kan du ladda ner det.</translation>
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
        <translation>&lt;html&gt;&lt;p&gt;Nedladdning pågår.&lt;br/&gt;Vill du verkligen avsluta? Vissa filer eller data kanske inte laddas ned.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Sök på låt, artist, album och låttext.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på ”+ Klistra in URL” för att ladda ned.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Sök på användarnamn, hashtagg eller valfri term som rör ämnet du är intresserad av.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Kopiera en TikTok-URL och klicka på ”+ Klistra in” för att ladda ned.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Sök efter videor som du vill ladda ned.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en video- eller musiklänk och klicka på ”+ Klistra in URL” för att ladda ned.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Kopiera en videolänk och klicka på ”+ Klistra in URL” för att ladda ned.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Sök efter innehåll som du vill ladda ned.</translation>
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
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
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
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Nedladdningen misslyckades, försök igen</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Fotot har lagts till i den lokala mappen: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Kontrollera din nätverksanslutning</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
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
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Videon finns i flera språkversioner (ljudspår). Välj bara den du föredrar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalljud</translation>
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
        <translation>Försök igen</translation>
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
        <translation>Lista över sökhistorik</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Sökhistorik</translation>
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
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prova andra nyckelord eller &lt;span style=&quot;color: %1;&quot;&gt;kontakta oss &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Den här kanalen har inga videor.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Den här användaren har inte publicerat några videor.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Användarens gillade videor är privata eller tomma.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Användarens favoriter är tomma.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Du har angett en ogiltig URL eller så stöds inte webbplatsen. &lt;br/&gt;Ange några ord och försök igen eller &lt;span style=&quot;color: %1;&quot;&gt;kontakta oss &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Markerade</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Filerna är redan nedladdade.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Markera för att ladda ned.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Ladda ned hashtagg</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Logga in på ditt TikTok-konto för att söka</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Innehållet är privat eller otillgängligt</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och låsa upp nedladdning</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>av favoriter, gillade och privata videor.</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Vissa videor kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Visa alla &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Inga fler resultat</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Download failed, please try again</source>
        <translation>Nedladdningen misslyckades, försök igen</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Fotot har lagts till i den lokala mappen: </translation>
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
        <translation>Batchnedladdning</translation>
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
        <translation>Massnedladdning</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ned spellista</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Ladda ned kanal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Ladda ned konto</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  videor</translation>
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
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Analysfönster</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-postadressen är inte registrerad.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Lösenordet måste ha 6-18 tecken.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrera dig gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Genom att registrera dig godkänner du våra användarvillkor.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Har du redan ett konto? Logga in &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registreringen lyckades.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>Avsluta nedladdningen av livestreamen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Påminn mig inte igen.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Öppna en ny flik&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:12pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Alla webbplatser</translation>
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
        <translation>Sök eller klistra in URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Hjälp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>How to join us?</source>
        <translation>Hur går jag med?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Skicka ett e-postmeddelande till vårt supportteam för att få gränssnittstexterna.
2. Översätt dem och skicka tillbaka dem till oss.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Kan du hjälpa oss att översätta %1?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Tack för ditt intresse för %1. Vårt mål har varit att göra vår programvara så tillgänglig som möjligt, så att även personer som inte talar engelska kan använda den.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>Det är en ära att ha en gemenskap av översättare som gärna hjälper andra att förstå det. Vi skulle bli glada att se %1 på ditt språk.</translation>
    </message>
    <message>
        <source>Translators whose translation meets our requirements receive a free %1 license and other special offers.</source>
        <translation>Översättare vars översättning uppfyller våra krav får en gratis %1-licens och andra specialerbjudanden.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>Version %1 stöder inte det här systemet.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>En ny version %1 finns tillgänglig. Vill du uppdatera nu?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsfönster</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Det gick inte att söka efter uppdateringar</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Försök igen, eller ladda ned uppdateringar manuellt från vår webbplats.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsfönster</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Du använder en inaktuell version. Uppdatera nu för att fortsätta. Det tar bara en liten stund.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen stoppas. 
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Exit will close %1. The update being installed goes on. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1. Uppdateringen som installeras fortsätter. 
Vill du verkligen avsluta?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Allt är uppdaterat!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
    <message>
        <source>Not available for this system</source>
        <translation>Inte tillgängligt för det här systemet</translation>
    </message>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>Version %1 stöder inte det här systemet.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Tillgängliga uppdateringar laddas ned och installeras automatiskt. Du kan också ladda ned uppdateringar manuellt från vår webbplats.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Tidsgränsen överskreds</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Ofullständig</translation>
    </message>
    <message>
        <source>Damaged download</source>
        <translation>Skadad nedladdning</translation>
    </message>
    <message>
        <source>Installer did not start</source>
        <translation>Installationsprogrammet startade inte</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installationen misslyckades</translation>
    </message>
    <message>
        <source>Opened in the software installer</source>
        <translation>Öppnad i programinstalleraren</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installerar...</translation>
    </message>
    <message>
        <source>Not signed with the key this computer trusts</source>
        <translation>Inte signerad med nyckeln som den här datorn litar på</translation>
    </message>
    <message>
        <source>No update key can be read on this computer</source>
        <translation>Ingen uppdateringsnyckel kan läsas på den här datorn</translation>
    </message>
    <message>
        <source>Another install is running</source>
        <translation>En annan installation pågår</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdateringsfönster</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ned uppdateringar</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Tillgängliga uppdateringar laddas ned och installeras automatiskt. Du kan också ladda ned uppdateringar manuellt från vår webbplats.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ned &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Spela video</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Visa källänk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Fler åtgärder</translation>
    </message>
</context>
<context>
    <name>VideoWd</name>
    <message>
        <source>Find local files</source>
        <translation>Hitta lokala filer</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo-lösenord</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Lösenordet du angav är felaktigt. Försök igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Ange ett lösenord.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Lösenord krävs för åtkomst till privata videor. Lösenordet används bara för att begära en åtkomsttoken.</translation>
    </message>
</context>
<context>
    <name>VocalMainTitleWd</name>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakta oss</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>VocalTitleWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>104 milj. visningar - för 2 år sedan</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Originalljud</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Söker efter uppdateringar ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Allt är uppdaterat!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Du vill:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Stäng programmet</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte igen</translation>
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
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Otillräckligt diskutrymme. Om du fortsätter kan programmet krascha eller nedladdningen misslyckas. Vill du ändra nedladdningssökvägen?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Nedladdning med ett klick</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Vissa videor kanske inte finns i den kvalitet du väljer. I så fall laddas de ned i den kvalitet som ligger närmast din inställning.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Välj ett undertextspråk att ladda ned (om tillgängligt).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Välj ett ljudspråk att ladda ned (om tillgängligt).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max antal uppgifter</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>För YouTube-nedladdningar: Hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-blockering.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Hoppa över dubbletter i spellistor och sökresultat</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Hoppa över nedladdade filer vid massnedladdning</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Återuppta avbrutna nedladdningar när appen startar</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Utdatamapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Ladda ned låttext</translation>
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
        <translation>Spara låttexter som lokala filer</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Spara låttexter i ID3-taggar (USLT-format)</translation>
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
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Nedladdningsplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Rensa cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Spara diskutrymme utan att ta bort de nedladdade filerna.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 MB cache, rensa nu&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Starta programmet vid systemstart</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Dölj vuxenwebbplatser i programmet</translation>
    </message>
    <message>
        <source>ID3 Tag Source</source>
        <translation>Källa för ID3-taggar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmän</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europeisk</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiatisk</translation>
    </message>
    <message>
        <source>Original Data Protection</source>
        <translation>Skydd av ursprungliga data</translation>
    </message>
    <message>
        <source>When enabled, existing ID3 tags will not be overwritten. Only missing fields will be auto-filled.</source>
        <translation>När det är aktiverat skrivs befintliga ID3-taggar inte över. Endast saknade fält fylls i automatiskt.</translation>
    </message>
    <message>
        <source>Auto-tag only missing fields (keep existing info unchanged)</source>
        <translation>Tagga bara saknade fält automatiskt (befintlig information lämnas oförändrad)</translation>
    </message>
    <message>
        <source>ID3 Fields Lock</source>
        <translation>Lås ID3-fält</translation>
    </message>
    <message>
        <source>Lock specific fields (e.g., Title, Artist, Album) to prevent changes during auto-tagging or editing.</source>
        <translation>Lås enskilda fält (t.ex. Titel, Artist, Album) så att de inte ändras vid automatisk taggning eller redigering.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Albumartist</translation>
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
        <translation>År</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Spårnummer</translation>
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
        <translation>Sparläge</translation>
    </message>
    <message>
        <source>By default, auto-matched ID3 info will overwrite your original file. To avoid data loss or mismatches, enable &apos;Save as New File&apos;.</source>
        <translation>Som standard skriver automatiskt matchad ID3-information över originalfilen. Aktivera &quot;Spara som ny fil&quot; för att undvika dataförlust eller felaktiga matchningar.</translation>
    </message>
    <message>
        <source>Save as New File (Original file remains unchanged)</source>
        <translation>Spara som ny fil (originalfilen lämnas oförändrad)</translation>
    </message>
</context>
<context>
    <name>haskow_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Lägg till i konverteraren</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Lägg till i komprimeraren</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Lägg till i trimmern</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Lägg till i sammanfogaren</translation>
    </message>
</context>
<context>
    <name>image_wdClass</name>
    <message>
        <source>Find local files</source>
        <translation>Hitta lokala filer</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>När panelen stängs</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Visa en avisering när nedladdningen är klar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimera till systemfältet när programmet stängs</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Visa allt vuxeninnehåll</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Analysfönster</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Klistra in videons URL här.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ladda ned undertexter om de finns</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Dölj miniatyrer för vuxenvideor vid sökning &amp;&amp; nedladdning</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Filplats: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>Klicka för att klistra in URL(er)</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Beskriv problemet och bifoga en skärmbild, så kan vi hjälpa dig att lösa det.</translation>
    </message>
</context>
<context>
    <name>repair_dialogClass</name>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>YouTube-nedladdningar är tillfälligt otillgängliga på grund av nya ändringar på YouTube-plattformen.
Vi arbetar för fullt med att uppdatera vårt system för att återställa funktionen så snart som möjligt. Tack för ditt tålamod.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Uppfattat</translation>
    </message>
    <message>
        <source>Fixing YouTube downloads</source>
        <translation>Åtgärdar YouTube-nedladdningar</translation>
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
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Logga in på ditt YouTube-konto och försök igen.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>C:/Users/User/AppData/Local/Zintra/Downloads </source>
        <translation>C:/Users/User/AppData/Local/Zintra/Downloads </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Aviseringar</translation>
    </message>
</context>
</TS>
