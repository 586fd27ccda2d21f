<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Zintra</source>
        <translation>Zintra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>업데이트 날짜: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>업데이트 확인 &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1은(는) Windows, macOS에서 사용할 수 있습니다. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;자세히 보기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>%1 공식 웹사이트: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>자세히 보기</translation>
    </message>
</context>
<context>
    <name>AccountText</name>
    <message>
        <source>Please enter your email.</source>
        <translation>이메일을 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>비밀번호는 6~18자여야 합니다.</translation>
    </message>
    <message>
        <source>Password cannot be only spaces.</source>
        <translation>비밀번호는 공백만으로 구성할 수 없습니다.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>비밀번호가 이전 비밀번호와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>AppSource</name>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>쇼츠</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>좋아요</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>공유 링크가 복사되었습니다.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>다운로드할 항목을 여러 개 선택하려면 여기를 클릭하세요.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>선택하여 다운로드</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>웹 브라우저에서 바로 다운로드하는 방법을 알아보세요.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>여기에서 Hi-Res 오디오나 HD 동영상을 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>공유 링크가 복사되었습니다.</translation>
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
        <translation>조회수 104M회 - 2년 전</translation>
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
        <translation>조회수 104M회 - 2년 전</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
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
        <translation> 조회 - </translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>다운로드한 항목 건너뛰기</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>현재 기본 비밀번호로 로그인되어 있습니다.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>계정 보안을 위해 비밀번호를 변경하세요.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>비밀번호는 6~18자여야 합니다</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>이메일 주소 변경</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>이메일 주소는 한 달에 한 번만 변경할 수 
있습니다. 확인을 위해 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>현재 이메일</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>새 이메일</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>이메일이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>현재 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6자 이상 입력하세요</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>Not available for this system</source>
        <translation>이 시스템에서는 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>종료 알림</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>디스크 공간 부족</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>파일 다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>확인하려면 클릭 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>작업 1개</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>작업 2개</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>작업 3개</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>작업 4개</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>작업 5개</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>작업 6개</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>강도를 높이면 전체 다운로드 성능이 향상될 수 있지만, YouTube에서 IP 주소를 일시적으로 차단할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>최고 품질</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube 다운로드 안내: 짧은 시간에 너무 많은 동영상을 다운로드하면 YouTube에서 IP를 일시적으로 차단할 수 있습니다. 전체 다운로드 수를 제한하고(예: 하루 500개 미만) 최대 다운로드 작업 수를 줄이는 것(예: 3개 이하)을 권장합니다.</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>다운로드 완료 메뉴</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>재생목록에 추가</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3 태그 자동 수정↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>노래 가사 찾기↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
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
        <translation>상태</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더보기</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>다운로드 중 메뉴</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>음악 변환 중</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>동영상 병합 중</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>다운로드하려면 원본 사이트에 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>비공개 동영상입니다.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>이 콘텐츠에 액세스할 수 없습니다.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>신고</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Downloading(</source>
        <translation>다운로드 중(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>최대 다운로드 작업 수:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>속도 향상</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube 다운로드 안내: 강도를 높이면 속도가 향상되지만 IP가 일시적으로 차단될 수 있습니다</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>파일 위치 변경</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>현재 다운로드 위치:</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>작업 1개</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>작업 2개</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>작업 3개</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>작업 4개</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>작업 5개</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>작업 6개</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>음악 변환 중...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>동영상 병합 중...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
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
        <translation>길이</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4분 미만</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4~20분</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20분 이상</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>업로드 날짜</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>올해</translation>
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
        <translation>분석 창</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호 재설정을 도와드리는 이메일을 보내 드립니다.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 가입한 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>받은편지함 또는 스팸함을 확인하여 비밀번호를 재설정하세요.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호 재설정을 도와드리는
이메일을 보내 드립니다.</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>전체 화면 모드입니다. 종료하려면 ESC 키를 누르세요!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>캐시 %1MB를 정리했습니다.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>The program could not be set to run on startup.</source>
        <translation>시작 시 자동 실행으로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The program could not be removed from startup.</source>
        <translation>시작 프로그램에서 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>지금 정리&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>캐시</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>How to download</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>알겠습니다!</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have questions? Go to &lt;span style=&quot; text-decoration: underline;&quot;&gt;Help &amp;amp; Support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;궁금한 점이 있으신가요? &lt;span style=&quot; text-decoration: underline;&quot;&gt;도움말 &amp;amp; 지원&lt;/span&gt;으로 이동 &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>노래, 아티스트, 앨범 또는 가사를 입력한 후 검색 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to
download directly according to your Settings.</source>
        <translation>팁 1. &quot;MP3&quot; 또는 &quot;MP4&quot; 버튼을 클릭하면
설정에 따라 바로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>팁 2. &quot;다운로드&quot; 버튼을 클릭하여 형식과 품질을 선택한 후 다운로드하세요.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>팁 1. &quot;MP4&quot; 또는 &quot;MP3&quot; 버튼을 클릭하면 설정에 따라 바로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>키워드로 검색하거나 URL을 붙여넣은 후 검색 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>팁 1. &quot;MP3&quot; 또는 &quot;MP4&quot; 버튼을 클릭하면 설정에 따라 바로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;궁금한 점이 있으신가요? &lt;span style=&quot;text-decoration: underline;&quot;&gt;고객센터&lt;/span&gt;로 이동 &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>사용자 이름, 해시태그 또는 관심 있는 주제와 관련된 검색어로 검색하세요.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>확인했습니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot;을(를) 클릭하면 한 번에 다운로드됩니다. 현재 형식은 %1, 품질은 %2입니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>사이트에서 다운로드하는 방법</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>알겠습니다!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>지원 사이트에서 다운로드하는 방법</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>원하는 사이트로 이동하세요.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>다운로드할 동영상이나 오디오를 재생하세요.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>다운로드 버튼을 클릭한 후 형식과 품질을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>오류 코드(%1): %2</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>일치하는 결과를 찾을 수 없습니다: </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files are deleted from your disk.</source>
        <translation>목록을 삭제하시겠습니까? 목록의 파일이 디스크에서 삭제됩니다.</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>이 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete this file? It is deleted from your disk.</source>
        <translation>이 파일을 삭제하시겠습니까? 파일이 디스크에서 삭제됩니다.</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>이미 재생목록에 있는 노래입니다.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>로딩 중</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>등록되지 않은 이메일입니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>비밀번호는 6~18자여야 합니다.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>비밀번호를 잊으셨나요? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>처음이신가요? 회원가입  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>로그인되었습니다</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>로그인하지 못했습니다.</translation>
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
        <translation>파일 위치 변경</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;궁금한 점이 있으신가요? &lt;span style=&quot;text-decoration: underline;&quot;&gt;고객센터&lt;/span&gt;로 이동 &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>워터마크 제거</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>원하는 웹사이트로 이동하세요.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>다운로드할 동영상이나 음악을 재생하세요.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>다운로드할 동영상을 재생하세요.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>다운로드할 음악이나 동영상을 재생하세요.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>다운로드를 클릭하고 품질을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL 붙여넣기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;다운로드가 진행 중입니다.&lt;br/&gt;종료하시겠습니까? 일부 파일의 다운로드 또는 데이터 가져오기에 실패할 수 있습니다.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;다운로드 방법&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>음악 및 동영상을 다운로드하려면 여기를 클릭하세요</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>분석할 항목이 없습니다. 먼저 동영상이나 오디오 파일을 재생하세요.</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>TikTok을 인증하면 즐겨찾기, 좋아요 표시한 동영상, 비공개 동영상을 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>YouTube를 인증하면 연령 제한 동영상, 나중에 볼 동영상, 좋아요 표시한 동영상, 비공개 콘텐츠를 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>빠른 다운로드 버튼</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>키워드로 검색하거나 여기에 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>인기 사이트</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;모두 보기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>빠른 시작 가이드 보기</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>YouTube에서 둘러보기</translation>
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
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>음악 재생</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>재생목록에 추가</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>원본 링크 보기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>추가 작업</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>모두 재생</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>네트워크 연결을 
확인하세요.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 다시 시도</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>지원되지 않는 프로토콜</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>초기화 실패</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>잘못된 URL 형식</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>기본 제공되지 않는 기능</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>프록시를 확인할 수 없음</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>호스트를 확인할 수 없음</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>비정상적인 서버 응답</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>원격 액세스 거부됨</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 연결 수락 실패</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP PASS 응답 오류</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 연결 수락 시간 초과</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 응답 오류</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 응답 형식 오류</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP 호스트를 가져올 수 없음</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 오류</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP 전송 모드를 설정할 수 없음</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>불완전한 파일</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP 파일을 가져올 수 없음</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 명령 오류</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 오류 반환됨</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>쓰기 오류</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>읽기 오류</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>메모리 부족</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>작업 시간 초과</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 명령 실패</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP REST 명령을 사용할 수 없음</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>범위 오류</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 오류</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 연결 오류</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>다운로드를 재개할 수 없음</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP 바인딩 실패</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 검색 실패</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>함수를 찾을 수 없음</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>콜백에 의해 중단됨</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>잘못된 함수 인수</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>인터페이스 오류</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>리디렉션이 너무 많음</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>알 수 없는 옵션</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet 옵션 구문 오류</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>서버 응답 없음</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL 엔진을 찾을 수 없음</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL 엔진 설정 실패</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>전송 오류</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>수신 오류</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 클라이언트 인증서 오류</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 암호화 방식 오류</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>서버 인증서 확인 실패</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>잘못된 콘텐츠 인코딩</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP URL이 잘못됨</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>파일 크기 초과</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL 사용 실패</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>재전송을 위한 되감기 실패</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 엔진 초기화 실패</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>로그인 거부됨</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP 파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP 권한 없음</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>원격 디스크 공간 부족</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP 잘못된 작업</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP 알 수 없는 전송 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>원격 파일이 이미 존재함</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP 사용자 없음</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>변환 실패</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>변환 필요</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 인증서 파일 오류</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>원격 파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 오류</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 종료 실패</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>소켓이 준비되지 않음</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL CRL 파일 오류</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 발급자 오류</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 명령 실패</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSeq 오류</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 세션 오류</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 파일 목록 오류</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>청크 처리 실패</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>사용 가능한 연결 없음</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL 고정 공개 키 불일치</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 인증서 상태가 잘못됨</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 스트림 오류</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>재귀적 API 호출</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>인증 오류</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 오류</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 연결 오류</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>파일 열기 오류</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>내부 오류</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>다운로드 오류</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL 분석 오류</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP 잘못된 요청</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP 인증되지 않음</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP 액세스 금지</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP 파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP 리소스 액세스 금지</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP 허용되지 않음</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP 프록시 인증 필요</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP 리소스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP 전제 조건 실패</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP 요청 URI가 너무 김</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP 내부 서버 오류</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP 서버가 요청을 지원하지 않음</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP 게이트웨이 오류</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP 서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>아직 파일이 없습니다</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;다운로드한 파일을 찾을 수 없다면 &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;다운로드 완료&lt;/span&gt;에서 확인하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;홈&lt;/span&gt;에서 키워드를 검색하거나 URL을 붙여넣어 파일을 다운로드하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>No valid URL detected</source>
        <translation>유효한 URL이 감지되지 않았습니다</translation>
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
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>유효한 URL을 사용하세요</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>중복해서 다운로드하지 마세요</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>붙여넣기 팁</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>유효한 URL이 감지되지 않았습니다. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>음악이나 동영상 링크를 복사한 후 &quot;+&quot;를 클릭하여 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>분석 창</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>다운로드할 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>한 줄에 하나씩 URL을 붙여넣으세요. Enter 키를 누르면 URL을 더 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>다운로드 형식</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>파일 위치</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>클립보드의 URL 자동 감지  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>선택한 품질을 사용할 수 없으면 가장 비슷한 품질로 저장됩니다.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>유효한 URL 없음</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;이전&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;재생&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;다음&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>음악 없음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;반복&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Volume&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;볼륨&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Playlist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;재생목록&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1에서는 M4A 오디오가 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>루프</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>셔플</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생목록</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>재생 대기열</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;닫기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>재생목록에 노래 0곡</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;목록 비우기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>목록 비우기</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>이 동영상은 재생목록의 일부입니다. 재생목록 전체를 표시하시겠습니까, 아니면 클립만 표시하시겠습니까?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>클립 다운로드</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>일부 링크는 재생목록에 포함된 개별 동영상입니다. 재생목록 전체를 다운로드하시겠습니까, 아니면 클립만 다운로드하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;재생&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;삭제&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>재생 목록에 %n곡</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>질문 텍스트?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>다운로드에 실패하면 문제를 신고해 주세요. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>신고 내용은 지원팀에 전송됩니다</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>문제를 자세히 설명해 주세요(최대 1,000자)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>질문을 입력하세요(선택 사항)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>연락받을 이메일 주소를 남겨 주세요</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>이메일 입력(필수)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>이메일을 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>유효한 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>The report could not be sent. Please try again later.</source>
        <translation>신고를 보내지 못했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>TikTok을 인증하면 앱 내 검색을 사용할 수 있으며</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>즐겨찾기, 좋아요 표시한 동영상, 비공개 콘텐츠도 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>본인의 즐겨찾기만 다운로드할 수 있습니다.</translation>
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
        <translation>비공개 콘텐츠이거나 사용할 수 없는 콘텐츠입니다</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>연령 제한 동영상,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>나중에 볼 동영상, 좋아요 표시한 동영상 및 기타 비공개 콘텐츠의 다운로드를 잠금 해제하려면 인증하세요.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>로그인한 후 다시 검색하여 콘텐츠에 액세스하세요.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>이 콘텐츠에 액세스할 수 없습니다</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>업로더에게 액세스 권한을 요청하세요.</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>그러면 다운로드할 수 있습니다.</translation>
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
        <translation>&lt;html&gt;&lt;p&gt;다운로드가 진행 중입니다.&lt;br/&gt;종료하시겠습니까? 일부 파일의 다운로드 또는 데이터 가져오기에 실패할 수 있습니다.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>노래, 아티스트, 앨범, 가사로 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>음악이나 동영상 링크를 복사한 후 &quot;+ URL 붙여넣기&quot;를 클릭하여 다운로드하세요.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>사용자 이름, 해시태그 또는 관심 있는 주제와 관련된 검색어로 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>TikTok URL을 복사한 후 &quot;+ 붙여넣기&quot;를 클릭하여 다운로드하세요.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>다운로드하려는 동영상을 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>동영상이나 음악 링크를 복사한 후 &quot;+ URL 붙여넣기&quot;를 클릭하여 다운로드하세요.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>동영상 링크를 복사한 후 &quot;+ URL 붙여넣기&quot;를 클릭하여 다운로드하세요.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>다운로드하려는 콘텐츠를 검색하세요.</translation>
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
        <translation>변경 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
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
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>다운로드하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>사진이 로컬 폴더에 추가됨: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>네트워크 연결을 확인하세요</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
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
        <translation>동영상</translation>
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
        <translation>다운로드</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>이 동영상에는 여러 언어 버전(오디오 트랙)이 있습니다. 원하는 언어를 선택하세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>원본 오디오</translation>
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
        <translation>다시 시도</translation>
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
        <translation>검색 기록 목록</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>검색 기록</translation>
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
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;다른 키워드로 시도하거나 &lt;span style=&quot;color: %1;&quot;&gt;문의하기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>이 채널에는 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>이 사용자가 게시한 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>이 사용자의 좋아요 표시한 동영상이 비공개이거나 비어 있습니다.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>이 사용자의 즐겨찾기가 비어 있습니다.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;잘못된 URL을 입력했거나 지원되지 않는 사이트입니다. &lt;br/&gt;키워드를 입력하여 다시 시도하거나 &lt;span style=&quot;color: %1;&quot;&gt;문의하기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>이미 다운로드한 파일입니다.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>선택하여 다운로드하세요.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>해시태그 다운로드</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 조회</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>검색하려면 TikTok 계정에 로그인하세요</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>다운로드하려면 원본 사이트에 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>비공개 콘텐츠이거나 사용할 수 없는 콘텐츠입니다</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>TikTok을 인증하면 앱 내 검색을 사용할 수 있으며</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>즐겨찾기, 좋아요 표시한 동영상, 비공개 동영상도 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>일부 동영상을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>모두 보기 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>더 이상 결과가 없습니다</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Download failed, please try again</source>
        <translation>다운로드하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>사진이 로컬 폴더에 추가됨: </translation>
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
        <translation>필터</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>일괄 다운로드</translation>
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
        <translation>일괄 다운로드</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>채널 다운로드</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>계정 다운로드</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  개 동영상</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>분석 창</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>등록되지 않은 이메일입니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>비밀번호는 6~18자여야 합니다.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>무료로 가입하기</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>가입하면 이용 약관에 동의하는 것으로 간주됩니다.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>이미 계정이 있으신가요? 로그인 &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>가입되었습니다.</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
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
        <translation>라이브 스트림 다운로드를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>다시 알리지 않음</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;새 탭 열기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:12pt; color:#333333;&quot;&gt;닫기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>모든 사이트</translation>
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
        <translation>검색 또는 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL 붙여넣기</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;계정&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;도움말&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;메뉴&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>How to join us?</source>
        <translation>참여 방법</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. 지원팀에 이메일을 보내 UI 문구를 받으세요.
2. 번역한 후 저희에게 다시 보내 주세요.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>%1 번역을 도와주시겠어요?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>%1에 관심을 가져 주셔서 감사합니다. 저희는 영어를 사용하지 않는 분들도 소프트웨어를 사용할 수 있도록 최대한 접근성을 높이는 것을 목표로 하고 있습니다.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>다른 사람들의 이해를 돕는 일을 즐기는 번역가 커뮤니티와 함께할 수 있어 영광입니다. %1을(를) 여러분의 언어로 만나볼 수 있기를 기대합니다.</translation>
    </message>
    <message>
        <source>Translators whose translation meets our requirements receive a free %1 license and other special offers.</source>
        <translation>번역이 요구 사항을 충족하는 번역가에게는 %1 무료 라이선스와 기타 특별 혜택을 드립니다.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>버전 %1은(는) 이 시스템을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;다시 시도하거나 웹사이트에서 업데이트를 직접 다운로드하세요.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;오래된 버전을 사용하고 있습니다. 계속 사용하려면 지금 업데이트하세요. 잠시면 완료됩니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중지됩니다. 
종료하시겠습니까?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Exit will close %1. The update being installed goes on. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히지만 설치 중인 업데이트는 계속됩니다. 
종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
    <message>
        <source>Not available for this system</source>
        <translation>이 시스템에서는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>버전 %1은(는) 이 시스템을 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;사용 가능한 업데이트가 자동으로 다운로드 및 설치됩니다. 웹사이트에서 업데이트를 직접 다운로드할 수도 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>불완전</translation>
    </message>
    <message>
        <source>Damaged download</source>
        <translation>손상된 다운로드</translation>
    </message>
    <message>
        <source>Installer did not start</source>
        <translation>설치 프로그램이 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>설치 실패</translation>
    </message>
    <message>
        <source>Opened in the software installer</source>
        <translation>소프트웨어 설치 프로그램에서 열림</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>설치 중...</translation>
    </message>
    <message>
        <source>Not signed with the key this computer trusts</source>
        <translation>이 컴퓨터가 신뢰하는 키로 서명되지 않음</translation>
    </message>
    <message>
        <source>No update key can be read on this computer</source>
        <translation>이 컴퓨터에서 업데이트 키를 읽을 수 없음</translation>
    </message>
    <message>
        <source>Another install is running</source>
        <translation>다른 설치가 진행 중입니다</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;사용 가능한 업데이트가 자동으로 다운로드 및 설치됩니다. 웹사이트에서 업데이트를 직접 다운로드할 수도 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>원본 링크 보기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>추가 작업</translation>
    </message>
</context>
<context>
    <name>VideoWd</name>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo 비밀번호</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>비공개 동영상에 액세스하려면 비밀번호가 필요합니다. 비밀번호는 액세스 토큰 요청에만 사용됩니다.</translation>
    </message>
</context>
<context>
    <name>VocalMainTitleWd</name>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>VocalTitleWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;메뉴&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>조회수 104M회 - 2년 전</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로딩 중...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>분석 실패</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>변경 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 조회</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>원본 오디오</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>원하는 작업:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>애플리케이션 종료</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>디스크 공간이 부족합니다. 계속하면 프로그램이 충돌하거나 다운로드에 실패할 수 있습니다. 다운로드 경로를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>원클릭 다운로드</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>일부 동영상은 선택한 품질을 제공하지 않을 수 있습니다. 이 경우 설정한 품질과 가장 가까운 품질로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>다운로드할 자막 언어를 선택하세요(제공되는 경우).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>다운로드할 오디오 언어를 선택하세요(제공되는 경우).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>최대 다운로드 작업 수</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 다운로드 안내: 강도를 높이면 속도가 향상되지만 IP가 일시적으로 차단될 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>재생목록 및 검색 결과에서 중복 항목 건너뛰기</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>일괄 다운로드 시 이미 다운로드한 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>앱 시작 시 중단된 다운로드 재개</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>가사 다운로드</translation>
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
        <translation>가사를 로컬 파일로 저장</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>가사를 ID3 태그에 저장(USLT 형식)</translation>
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
        <translation>기능</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>업로드 날짜</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>다운로드 위치</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>캐시 정리</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>다운로드한 파일을 삭제하지 않고 디스크 공간을 확보합니다.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>캐시 94.00 MB, 지금 정리&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>시작 시 프로그램 자동 실행</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>프로그램 내 성인 웹사이트 숨기기</translation>
    </message>
    <message>
        <source>ID3 Tag Source</source>
        <translation>ID3 태그 소스</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>European</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>아시아</translation>
    </message>
    <message>
        <source>Original Data Protection</source>
        <translation>원본 데이터 보호</translation>
    </message>
    <message>
        <source>When enabled, existing ID3 tags will not be overwritten. Only missing fields will be auto-filled.</source>
        <translation>사용하면 기존 ID3 태그를 덮어쓰지 않습니다. 비어 있는 항목만 자동으로 채웁니다.</translation>
    </message>
    <message>
        <source>Auto-tag only missing fields (keep existing info unchanged)</source>
        <translation>비어 있는 항목만 자동 태그(기존 정보는 그대로 유지)</translation>
    </message>
    <message>
        <source>ID3 Fields Lock</source>
        <translation>ID3 항목 잠금</translation>
    </message>
    <message>
        <source>Lock specific fields (e.g., Title, Artist, Album) to prevent changes during auto-tagging or editing.</source>
        <translation>특정 항목(예: 제목, 아티스트, 앨범)을 잠가 자동 태그 또는 편집 중에 바뀌지 않도록 합니다.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>앨범 아티스트</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>트랙 번호</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Save Mode</source>
        <translation>저장 모드</translation>
    </message>
    <message>
        <source>By default, auto-matched ID3 info will overwrite your original file. To avoid data loss or mismatches, enable &apos;Save as New File&apos;.</source>
        <translation>기본적으로 자동으로 찾은 ID3 정보가 원본 파일을 덮어씁니다. 데이터 손실이나 잘못된 매칭을 피하려면 &apos;새 파일로 저장&apos;을 켜세요.</translation>
    </message>
    <message>
        <source>Save as New File (Original file remains unchanged)</source>
        <translation>새 파일로 저장(원본 파일은 그대로 유지)</translation>
    </message>
</context>
<context>
    <name>haskow_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>변환기에 추가</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>압축기에 추가</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>트리머에 추가</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>병합기에 추가</translation>
    </message>
</context>
<context>
    <name>image_wdClass</name>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>패널을 닫을 때</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>다운로드가 완료되면 알림 표시</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>애플리케이션을 닫을 때 시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>모든 성인 콘텐츠 표시</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>분석 창</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>여기에 동영상 URL을 붙여넣으세요.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>자막 다운로드(제공되는 경우)</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>검색 &amp;&amp; 다운로드 시 성인 동영상 썸네일 숨기기</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>파일 위치: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>클릭하여 URL 붙여넣기</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>문제를 설명하고 스크린샷을 첨부해 주시면 문제 해결을 도와드리겠습니다.</translation>
    </message>
</context>
<context>
    <name>repair_dialogClass</name>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>최근 YouTube 플랫폼의 변경으로 인해 YouTube 다운로드를 일시적으로 사용할 수 없습니다.
최대한 빨리 기능을 복구하기 위해 시스템을 긴급 업데이트하고 있습니다. 양해해 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Fixing YouTube downloads</source>
        <translation>YouTube 다운로드 수정 중</translation>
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
        <translation>로딩 중...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>분석 실패</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>YouTube 계정에 로그인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>C:/Users/User/AppData/Local/Zintra/Downloads </source>
        <translation>C:/Users/User/AppData/Local/Zintra/Downloads </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>변경 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>subtitles/lyrics</source>
        <translation>자막/가사</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
</context>
</TS>
