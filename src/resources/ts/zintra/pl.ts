<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Zintra</source>
        <translation>Zintra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;Program %1 jest dostępny dla systemów Windows i macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Więcej informacji &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Oficjalna strona %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Więcej informacji</translation>
    </message>
</context>
<context>
    <name>AccountText</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Wpisz swój adres e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Wpisz swoje hasło.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>Password cannot be only spaces.</source>
        <translation>Hasło nie może składać się wyłącznie ze spacji.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Hasło nie jest zgodne z poprzednim.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Wpisz swoje imię.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>AppSource</name>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Polubione</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Skopiowano link do udostępnienia.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Kliknij tutaj, aby zaznaczyć wiele elementów do pobrania.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Zaznacz, aby pobrać</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Dowiedz się, jak pobierać bezpośrednio w przeglądarce.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Tutaj pobierzesz dźwięk Hi-Res lub wideo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Skopiowano link do udostępnienia.</translation>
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
        <translation>104 mln wyświetleń - 2 lata temu</translation>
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
        <translation>104 mln wyświetleń - 2 lata temu</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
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
        <translation> wyśw. - </translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Pomiń pobrane</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Jesteś obecnie zalogowany przy użyciu hasła domyślnego.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Zmień je, aby chronić swoje konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Hasło musi mieć od 6 do 18 znaków</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono pomyślnie.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Adres e-mail możesz zmienić tylko raz w 
miesiącu. Do weryfikacji wymagane jest hasło.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Obecny e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nowy e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Twój adres e-mail został zmieniony.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Wpisz obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Użyj co najmniej 6 znaków</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Twoje hasło zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>Not available for this system</source>
        <translation>Niedostępne dla tego systemu</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Zamykanie aplikacji</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Brak miejsca na dysku</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Plik został pobrany.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Kliknij, aby sprawdzić &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 zadanie</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 zadania</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 zadania</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 zadania</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 zadań</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 zadań</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Wysoka intensywność może zwiększyć ogólną wydajność pobierania, ale może też skutkować tymczasową blokadą adresu IP przez YouTube.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Najlepsza jakość</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Pobieranie z YouTube: pobranie zbyt wielu filmów w krótkim czasie może skutkować tymczasową blokadą IP przez YouTube. Zalecamy ograniczenie łącznej liczby pobrań (np. poniżej 500 dziennie) i zmniejszenie maksymalnej liczby zadań pobierania (np. do 3 lub mniej).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrazy</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menu pobranych</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do listy odtwarzania</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Automatycznie popraw tagi MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Znajdź tekst utworu↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>stan</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu pobierania</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>status</source>
        <translation>stan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Oczekuje w kolejce</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Scalanie wideo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobieranie wymaga zalogowania się w serwisie źródłowym.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>To jest film prywatny.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Brak dostępu do tej zawartości.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zgłoś</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Downloading(</source>
        <translation>Pobieranie(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Maks. liczba zadań:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystko</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystko</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Przyspiesz</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Pobieranie z YouTube: wysoka intensywność może zwiększyć szybkość, ale grozi tymczasową blokadą IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno chcesz usunąć listę?</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację plików</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono pomyślnie.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Bieżąca lokalizacja pobierania to</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Możesz to zmienić w ustawieniach.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 zadanie</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 zadania</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 zadania</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 zadania</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 zadań</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 zadań</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Oczekuje w kolejce</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Scalanie wideo ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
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
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Poniżej 4 minut</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minut</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Ponad 20 minut</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>W tym roku</translation>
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
        <translation>Okno analizy</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Nie pamiętasz hasła</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Bez obaw. Wyślemy Ci e-mail, który pomoże zresetować hasło.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Wpisz zarejestrowany adres e-mail</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Wróć do logowania</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Sprawdź skrzynkę odbiorczą/spam, aby zresetować hasło.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Bez obaw. Wyślemy Ci e-mail, który pomoże
zresetować hasło.</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>Jesteś w trybie pełnoekranowym. Naciśnij ESC, aby wyjść!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>Wyczyszczono %1 MB pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
    <message>
        <source>The program could not be set to run on startup.</source>
        <translation>Nie udało się dodać programu do autostartu.</translation>
    </message>
    <message>
        <source>The program could not be removed from startup.</source>
        <translation>Nie udało się usunąć programu z autostartu.</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>pamięci podręcznej</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>Jak pobierać</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have questions? Go to &lt;span style=&quot; text-decoration: underline;&quot;&gt;Help &amp;amp; Support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytania? Przejdź do &lt;span style=&quot; text-decoration: underline;&quot;&gt;Pomoc &amp;amp; wsparcie&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Wpisz tytuły utworów, wykonawców, albumy lub fragmenty tekstu. Następnie kliknij przycisk Szukaj.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to
download directly according to your Settings.</source>
        <translation>Wskazówka 1. Kliknij przycisk „MP3” lub „MP4”, aby
pobrać bezpośrednio zgodnie z ustawieniami.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Wskazówka 2. Kliknij przycisk „Pobierz”, aby wybrać format i jakość, a następnie pobrać.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Wskazówka 1. Kliknij przycisk „MP4” lub „MP3”, aby pobrać bezpośrednio zgodnie z ustawieniami.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Wyszukaj według słów kluczowych lub wklej adresy URL. Następnie kliknij przycisk Szukaj.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Wskazówka 1. Kliknij przycisk „MP3” lub „MP4”, aby pobrać bezpośrednio zgodnie z ustawieniami.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytania? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Szukaj według nazwy użytkownika, hashtagu lub dowolnego hasła związanego z interesującym Cię tematem.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, rozumiem.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Kliknij „%3&lt;span style=&quot;font-size:12pt;&quot;&gt;”, aby pobrać jednym kliknięciem. Bieżący format i jakość to %1 i %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Jak pobierać z witryn</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Jak pobierać z obsługiwanych witryn?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Przejdź do interesującej Cię witryny.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Odtwórz wideo lub audio, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Kliknij przycisk pobierania, a następnie wybierz format i jakość.</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Kod błędu(%1): %2</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nie znaleziono wyników dla </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files are deleted from your disk.</source>
        <translation>Czy na pewno chcesz usunąć listę? Jej pliki zostaną usunięte z dysku.</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Nie można otworzyć tego pliku.</translation>
    </message>
    <message>
        <source>Do you really want to delete this file? It is deleted from your disk.</source>
        <translation>Czy na pewno chcesz usunąć ten plik? Zostanie on usunięty z dysku.</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ten utwór jest już na liście odtwarzania.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Ten adres e-mail nie jest zarejestrowany.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Nie pamiętasz hasła? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nowy użytkownik? Zarejestruj się  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Zalogowano pomyślnie</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Nie udało się zalogować.</translation>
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
        <translation>Zmień lokalizację plików</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytania? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Usuń znak wodny</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Przejdź do interesującej Cię strony.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Odtwórz wideo lub muzykę, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Odtwórz wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Odtwórz muzykę lub wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Kliknij Pobierz i wybierz jakość.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Trwa pobieranie.&lt;br/&gt;Czy na pewno chcesz zakończyć? Pobieranie niektórych plików lub danych może się nie powieść.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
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
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Jak pobierać&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Kliknij tutaj, aby pobrać muzykę i wideo</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Brak danych do analizy. Najpierw odtwórz wideo lub plik audio.</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoryzuj TikTok, aby odblokować pobieranie ulubionych, polubionych i prywatnych filmów.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoryzuj YouTube, aby odblokować pobieranie filmów z ograniczeniem wiekowym, listy Do obejrzenia, polubionych filmów i treści prywatnych.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Przycisk szybkiego pobierania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Wyszukaj według słów kluczowych lub wklej tutaj URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Popularne witryny</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pokaż wszystko&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Zobacz krótki przewodnik</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Przeglądaj w YouTube</translation>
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
        <translation>Tytuł</translation>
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
        <translation>Odtwórz muzykę</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do listy odtwarzania</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Pokaż link źródłowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Więcej działań</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Odtwórz wszystko</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Sprawdź połączenie 
sieciowe.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Ponów</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NIEOBSŁUGIWANY PROTOKÓŁ</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>BŁĄD INICJALIZACJI</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>NIEPRAWIDŁOWY FORMAT URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>FUNKCJA NIEWBUDOWANA</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NIE MOŻNA ROZPOZNAĆ SERWERA PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NIE MOŻNA ROZPOZNAĆ HOSTA</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NIE MOŻNA NAWIĄZAĆ POŁĄCZENIA</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>DZIWNA ODPOWIEDŹ SERWERA</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ODMOWA DOSTĘPU ZDALNEGO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: BŁĄD AKCEPTACJI</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: DZIWNA ODPOWIEDŹ PASS</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: PRZEKROCZONO CZAS AKCEPTACJI</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: DZIWNA ODPOWIEDŹ PASV</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: DZIWNY FORMAT 227</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: NIE MOŻNA UZYSKAĆ HOSTA</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEM HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: NIE MOŻNA USTAWIĆ TYPU</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>NIEKOMPLETNY PLIK</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: NIE MOŻNA POBRAĆ PLIKU</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>PRZESTARZAŁE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>BŁĄD POLECENIA QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP: ZWRÓCONO BŁĄD</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>BŁĄD ZAPISU</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>PRZESTARZAŁE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>PRZESYŁANIE NIEUDANE</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>BŁĄD ODCZYTU</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>BRAK PAMIĘCI</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>PRZEKROCZONO LIMIT CZASU OPERACJI</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>PRZESTARZAŁE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: BŁĄD PORT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: NIE MOŻNA UŻYĆ REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>PRZESTARZAŁE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BŁĄD ZAKRESU</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP: BŁĄD POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL: BŁĄD POŁĄCZENIA</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NIEUDANE WZNOWIENIE POBIERANIA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NIE MOŻNA ODCZYTAĆ PLIKU</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: NIE MOŻNA POWIĄZAĆ</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: WYSZUKIWANIE NIEUDANE</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>PRZESTARZAŁE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>NIE ZNALEZIONO FUNKCJI</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>PRZERWANO PRZEZ WYWOŁANIE ZWROTNE</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>NIEPRAWIDŁOWY ARGUMENT FUNKCJI</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>PRZESTARZAŁE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>BŁĄD INTERFEJSU</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>PRZESTARZAŁE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZBYT WIELE PRZEKIEROWAŃ</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>NIEZNANA OPCJA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET: BŁĄD SKŁADNI OPCJI</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>PRZESTARZAŁE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>PRZESTARZAŁE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>BRAK ODPOWIEDZI</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL: NIE ZNALEZIONO SILNIKA</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL: NIE MOŻNA USTAWIĆ SILNIKA</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>BŁĄD WYSYŁANIA</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>BŁĄD ODBIORU</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>PRZESTARZAŁE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL: PROBLEM Z CERTYFIKATEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL: BŁĄD SZYFRU</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>WERYFIKACJA HOSTA NIEUDANA</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>NIEPRAWIDŁOWE KODOWANIE TREŚCI</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP: NIEPRAWIDŁOWY URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>PRZEKROCZONO ROZMIAR PLIKU</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>NIE MOŻNA UŻYĆ SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>BŁĄD PRZEWIJANIA PRZY WYSYŁANIU</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL: BŁĄD INICJALIZACJI SILNIKA</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ODMOWA LOGOWANIA</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NIE ZNALEZIONO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: BRAK UPRAWNIEŃ</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>ZDALNY DYSK PEŁNY</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: NIEDOZWOLONA OPERACJA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: NIEZNANY IDENTYFIKATOR</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>PLIK ZDALNY JUŻ ISTNIEJE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: BRAK TAKIEGO UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONWERSJA NIEUDANA</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>WYMAGANA KONWERSJA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL: NIEPRAWIDŁOWY PLIK CERTYFIKATU CA</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>NIE ZNALEZIONO PLIKU ZDALNEGO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>BŁĄD SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL: BŁĄD ZAMYKANIA</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>GNIAZDO NIE JEST GOTOWE</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL: NIEPRAWIDŁOWY PLIK CRL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL: BŁĄD WYSTAWCY</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: BŁĄD PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: BŁĄD CSEQ</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: BŁĄD SESJI</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: NIEPRAWIDŁOWA LISTA PLIKÓW</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BŁĄD FRAGMENTU</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>BRAK DOSTĘPNEGO POŁĄCZENIA</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: PRZYPIĘTY KLUCZ PUBLICZNY NIE PASUJE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: NIEPRAWIDŁOWY STAN CERTYFIKATU</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>BŁĄD STRUMIENIA HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURENCYJNE WYWOŁANIE API</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>BŁĄD UWIERZYTELNIANIA</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEM HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>BŁĄD OTWIERANIA PLIKU</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>BŁĄD WEWNĘTRZNY</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>BŁĄD POBIERANIA</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>BŁĄD ANALIZY URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: NIEPRAWIDŁOWE ŻĄDANIE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: BRAK AUTORYZACJI</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: DOSTĘP ZABRONIONY</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: NIE ZNALEZIONO PLIKU</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: ZASÓB ZABRONIONY</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NIEAKCEPTOWALNE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: WYMAGANE UWIERZYTELNIENIE PROXY</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NIGDY NIEDOSTĘPNE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: NIESPEŁNIONY WARUNEK WSTĘPNY</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: ZBYT DŁUGI URI ŻĄDANIA</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: WEWNĘTRZNY BŁĄD SERWERA</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERWER NIE OBSŁUGUJE ŻĄDANIA</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: BŁĄD BRAMY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: USŁUGA NIEDOSTĘPNA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NIEZNANY BŁĄD</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Brak plików</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Jeśli nie możesz znaleźć pobranego pliku, sprawdź w sekcji &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Pobrane&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wyszukaj słowa kluczowe lub wklej URL na stronie &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt;, aby pobrać pliki.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>No valid URL detected</source>
        <translation>Nie wykryto prawidłowego URL</translation>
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
        <translation>Analizuj URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Użyj prawidłowego adresu URL</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Nie pobieraj wielokrotnie tego samego</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Wskazówki wklejania</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nie wykryto prawidłowego URL. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Skopiuj link do muzyki lub wideo i kliknij „+”, aby wkleić.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Okno analizy</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Wklej URL do pobrania</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Wklej po jednym URL w wierszu. Naciśnij Enter, aby dodać kolejne.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Pobierz jako</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Automatycznie wykrywaj URL w schowku  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analizuj URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Jeśli wybrana jakość jest niedostępna, pliki zostaną zapisane w najbardziej zbliżonej dostępnej jakości.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz lokalizację zapisu</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Brak prawidłowego URL</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Poprzedni&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Odtwórz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Następny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Brak muzyki</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Powtarzaj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Głośność&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Lista odtwarzania&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>Dźwięk M4A nie jest obsługiwany w %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Powtarzaj wszystko</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista odtwarzania</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Kolejka odtwarzania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>Utworów na liście odtwarzania: 0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Wyczyść listę&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Wyczyść listę</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Ten film jest częścią listy odtwarzania. Czy chcesz wyświetlić całą listę, czy tylko klip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz listę odtwarzania</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Pobierz klip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Niektóre linki prowadzą do pojedynczych filmów z listy odtwarzania. Czy chcesz pobrać całą listę, czy tylko klip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Odtwórz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Usuń&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n utwór na liście odtwarzania</numerusform>
            <numerusform>%n utwory na liście odtwarzania</numerusform>
            <numerusform>%n utworów na liście odtwarzania</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Treść pytania?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie powiedzie, zgłoś nam problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie zostanie wysłane do zespołu pomocy technicznej</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz szczegółowo problem (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Opisz swoje pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Podaj adres e-mail do kontaktu</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Wpisz adres e-mail (wymagane)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Adres e-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>The report could not be sent. Please try again later.</source>
        <translation>Nie udało się wysłać zgłoszenia. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autoryzuj TikTok, aby włączyć wyszukiwanie w aplikacji i odblokować pobieranie</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>ulubionych, polubionych filmów i treści prywatnych.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Możesz pobierać tylko własne ulubione.</translation>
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
        <translation>Ta zawartość jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autoryzuj, aby odblokować pobieranie filmów z ograniczeniem wiekowym,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Do obejrzenia, polubionych filmów i innych prywatnych treści.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Po zalogowaniu wyszukaj ponownie, aby uzyskać dostęp do treści.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Brak dostępu do tej treści</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Poproś przesyłającego o przyznanie dostępu,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>a potem będziesz mógł to pobrać.</translation>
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
        <translation>&lt;html&gt;&lt;p&gt;Trwa pobieranie.&lt;br/&gt;Czy na pewno chcesz zakończyć? Pobieranie niektórych plików lub danych może się nie powieść.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Szukaj według utworu, wykonawcy, albumu i tekstu.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do muzyki lub wideo i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Szukaj według nazwy użytkownika, hashtagu lub dowolnego hasła związanego z interesującym Cię tematem.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Skopiuj URL z TikToka i kliknij „+ Wklej”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Wyszukaj dowolne wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do wideo lub muzyki i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Skopiuj link do wideo i kliknij „+ Wklej URL”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Wyszukaj dowolne treści, które chcesz pobrać.</translation>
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
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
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
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Pobieranie nie powiodło się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Dodano zdjęcie do folderu lokalnego: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Sprawdź połączenie sieciowe</translation>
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
        <translation>Wideo</translation>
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
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Ten film ma kilka wersji językowych (ścieżek dźwiękowych). Wybierz preferowaną.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Oryginalny dźwięk</translation>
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
        <translation>Ponów</translation>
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
        <translation>Lista historii wyszukiwania</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Historia wyszukiwania</translation>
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
        <translation>Nie znaleziono wyników</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spróbuj innych słów kluczowych lub &lt;span style=&quot;color: %1;&quot;&gt;skontaktuj się z nami &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Ten kanał nie ma filmów.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Ten użytkownik nie opublikował żadnych filmów.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Polubione filmy tego użytkownika są prywatne lub ich lista jest pusta.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Ulubione tego użytkownika są puste.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nie znaleziono wyników</translation>
    </message>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wpisano nieprawidłowy URL lub witryna nie jest obsługiwana. &lt;br/&gt;Wpisz inne słowa i spróbuj ponownie lub &lt;span style=&quot;color: %1;&quot;&gt;skontaktuj się z nami &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Pliki zostały już pobrane.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Zaznacz, aby pobrać.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Pobierz hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz listę odtwarzania</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyśw.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Zaloguj się na konto TikTok, aby wyszukiwać</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobieranie wymaga zalogowania się w serwisie źródłowym.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ta zawartość jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoryzuj TikTok, aby włączyć wyszukiwanie w aplikacji i odblokować pobieranie</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>ulubionych, polubionych i prywatnych filmów.</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Nie udało się wczytać niektórych filmów.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Pokaż wszystko &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Brak kolejnych wyników</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Download failed, please try again</source>
        <translation>Pobieranie nie powiodło się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Dodano zdjęcie do folderu lokalnego: </translation>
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
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Pobieranie wsadowe</translation>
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
        <translation>Pobieranie zbiorcze</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz listę odtwarzania</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Pobierz kanał</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Pobierz konto</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  wideo</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Okno analizy</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Ten adres e-mail nie jest zarejestrowany.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Zarejestruj się za darmo</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Rejestrując się, akceptujesz nasze Warunki korzystania.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Masz już konto? Zaloguj się &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Rejestracja zakończona pomyślnie.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Zakończyć pobieranie transmisji na żywo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Nie przypominaj ponownie.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Otwórz nową kartę&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:12pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Wszystkie witryny</translation>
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
        <translation>Szukaj lub wklej URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Pomoc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Jak dołączyć?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Wyślij e-mail do naszego zespołu pomocy, aby otrzymać teksty interfejsu.
2. Przetłumacz je i odeślij do nas.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Czy pomożesz nam przetłumaczyć %1?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Dziękujemy za zainteresowanie programem %1. Naszym celem jest, aby nasze oprogramowanie było jak najbardziej dostępne, tak by mogły z niego korzystać również osoby niemówiące po angielsku.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>To zaszczyt mieć społeczność tłumaczy, którzy chętnie pomagają innym go zrozumieć. Chętnie zobaczymy %1 w Twoim języku.</translation>
    </message>
    <message>
        <source>Translators whose translation meets our requirements receive a free %1 license and other special offers.</source>
        <translation>Tłumacze, których tłumaczenie spełni nasze wymagania, otrzymają darmową licencję %1 i inne oferty specjalne.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>Wersja %1 nie obsługuje tego systemu.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Masz najnowszą wersję %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Dostępna jest nowa wersja %1. Czy chcesz ją teraz zainstalować?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Okno aktualizacji</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Nie udało się sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Spróbuj ponownie lub pobierz aktualizacje ręcznie z naszej witryny.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Okno aktualizacji</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Używasz nieaktualnej wersji. Zaktualizuj ją teraz, aby kontynuować. To zajmie tylko chwilę.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1 i przerwie aktualizację. 
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>Exit will close %1. The update being installed goes on. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1. Instalowana aktualizacja będzie kontynuowana. 
Czy na pewno chcesz wyjść?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Masz najnowszą wersję %1</translation>
    </message>
    <message>
        <source>Not available for this system</source>
        <translation>Niedostępne dla tego systemu</translation>
    </message>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>Wersja %1 nie obsługuje tego systemu.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Dostępne aktualizacje zostaną pobrane i zainstalowane automatycznie. Możesz też pobrać je ręcznie z naszej witryny.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Działaj w tle</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Przekroczono limit czasu</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Niekompletne</translation>
    </message>
    <message>
        <source>Damaged download</source>
        <translation>Uszkodzone pobieranie</translation>
    </message>
    <message>
        <source>Installer did not start</source>
        <translation>Instalator się nie uruchomił</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Instalacja nie powiodła się</translation>
    </message>
    <message>
        <source>Opened in the software installer</source>
        <translation>Otwarto w instalatorze</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalowanie...</translation>
    </message>
    <message>
        <source>Not signed with the key this computer trusts</source>
        <translation>Niepodpisana kluczem, któremu ufa ten komputer</translation>
    </message>
    <message>
        <source>No update key can be read on this computer</source>
        <translation>Na tym komputerze nie można odczytać klucza aktualizacji</translation>
    </message>
    <message>
        <source>Another install is running</source>
        <translation>Trwa inna instalacja</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Okno aktualizacji</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Dostępne aktualizacje zostaną pobrane i zainstalowane automatycznie. Możesz też pobrać je ręcznie z naszej witryny.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Odtwórz wideo</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Pokaż link źródłowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Więcej działań</translation>
    </message>
</context>
<context>
    <name>VideoWd</name>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Hasło Vimeo</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Wprowadzone hasło jest nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>Dostęp do prywatnych filmów wymaga hasła. Hasło jest używane wyłącznie do uzyskania tokenu dostępu.</translation>
    </message>
</context>
<context>
    <name>VocalMainTitleWd</name>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>104 mln wyświetleń - 2 lata temu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyśw.</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Oryginalny dźwięk</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Sprawdzanie aktualizacji ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Chcesz:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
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
        <translation>Brak miejsca na dysku</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Za mało miejsca na dysku. Kontynuowanie może spowodować awarię lub niepowodzenie pobierania. Czy chcesz zmienić ścieżkę pobierania?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Pobieranie jednym kliknięciem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Niektóre filmy mogą nie być dostępne w wybranej jakości. W takim przypadku zostaną pobrane w jakości najbliższej ustawionej.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Wybierz język napisów do pobrania (jeśli są dostępne).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Wybierz język ścieżki dźwiękowej do pobrania (jeśli jest dostępna).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Maks. liczba zadań</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Pobieranie z YouTube: wysoka intensywność może zwiększyć szybkość, ale grozi tymczasową blokadą IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Pomijaj duplikaty na listach odtwarzania i w wynikach wyszukiwania</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Pomijaj pobrane pliki podczas pobierania zbiorczego</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Wznawiaj przerwane pobierania po uruchomieniu aplikacji</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Pobieraj teksty utworów</translation>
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
        <translation>Zapisuj teksty jako pliki lokalne</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Zapisuj teksty w tagach ID3 (format USLT)</translation>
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
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Lokalizacja pobierania</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Wyczyść pamięć podręczną</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Zwolnij miejsce na dysku bez usuwania pobranych plików.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 MB pamięci podręcznej, wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Uruchamiaj program przy starcie systemu</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ukryj witryny dla dorosłych w programie</translation>
    </message>
    <message>
        <source>ID3 Tag Source</source>
        <translation>Źródło tagów ID3</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europejskie</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Azjatyckie</translation>
    </message>
    <message>
        <source>Original Data Protection</source>
        <translation>Ochrona oryginalnych danych</translation>
    </message>
    <message>
        <source>When enabled, existing ID3 tags will not be overwritten. Only missing fields will be auto-filled.</source>
        <translation>Po włączeniu istniejące tagi ID3 nie zostaną nadpisane. Automatycznie uzupełniane będą tylko brakujące pola.</translation>
    </message>
    <message>
        <source>Auto-tag only missing fields (keep existing info unchanged)</source>
        <translation>Automatycznie taguj tylko brakujące pola (istniejące informacje pozostają bez zmian)</translation>
    </message>
    <message>
        <source>ID3 Fields Lock</source>
        <translation>Blokada pól ID3</translation>
    </message>
    <message>
        <source>Lock specific fields (e.g., Title, Artist, Album) to prevent changes during auto-tagging or editing.</source>
        <translation>Zablokuj wybrane pola (np. Tytuł, Wykonawca, Album), aby nie zmieniały się podczas automatycznego tagowania lub edycji.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Wykonawca albumu</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Numer utworu</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonacja</translation>
    </message>
    <message>
        <source>Save Mode</source>
        <translation>Tryb zapisu</translation>
    </message>
    <message>
        <source>By default, auto-matched ID3 info will overwrite your original file. To avoid data loss or mismatches, enable &apos;Save as New File&apos;.</source>
        <translation>Domyślnie automatycznie dopasowane informacje ID3 nadpisują oryginalny plik. Aby uniknąć utraty danych lub błędnych dopasowań, włącz „Zapisz jako nowy plik”.</translation>
    </message>
    <message>
        <source>Save as New File (Original file remains unchanged)</source>
        <translation>Zapisz jako nowy plik (oryginalny plik pozostaje bez zmian)</translation>
    </message>
</context>
<context>
    <name>haskow_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Dodaj do konwertera</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Dodaj do kompresora</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Dodaj do przycinania</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Dodaj do scalania</translation>
    </message>
</context>
<context>
    <name>image_wdClass</name>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Po zamknięciu okna</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Pokazuj powiadomienie po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimalizuj do zasobnika systemowego po zamknięciu aplikacji</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Wyświetlaj wszystkie treści dla dorosłych</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Okno analizy</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Pobieranie plików</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Wklej tutaj URL wideo.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Pobierz napisy, jeśli są dostępne</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Ukryj miniatury filmów dla dorosłych podczas wyszukiwania &amp;&amp; pobierania</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Lokalizacja pliku: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>Kliknij, aby wkleić adresy URL</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Opisz problem i dołącz zrzut ekranu, abyśmy mogli pomóc go rozwiązać.</translation>
    </message>
</context>
<context>
    <name>repair_dialogClass</name>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>Pobieranie z YouTube jest tymczasowo niedostępne z powodu niedawnych zmian na platformie YouTube.
Pilnie aktualizujemy nasz system, aby jak najszybciej przywrócić tę funkcję. Dziękujemy za cierpliwość.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Fixing YouTube downloads</source>
        <translation>Naprawiamy pobieranie z YouTube</translation>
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
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Zaloguj się na konto YouTube i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>C:/Users/User/AppData/Local/Zintra/Downloads </source>
        <translation>C:/Users/User/AppData/Local/Zintra/Downloads </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
</TS>
