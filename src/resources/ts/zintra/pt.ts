<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Zintra</source>
        <translation>Zintra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Atualizado: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Verificar atualizações &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 está disponível para Windows e macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Saiba mais &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Site oficial do %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>AccountText</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Introduza o seu e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduza um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Introduza a sua palavra-passe.</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>A palavra-passe deve ter entre 6 e 18 caracteres.</translation>
    </message>
    <message>
        <source>Password cannot be only spaces.</source>
        <translation>A palavra-passe não pode conter apenas espaços.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>A palavra-passe não corresponde à anterior.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Introduza o seu nome.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>AppSource</name>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Curtidos</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link de compartilhamento copiado.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Clique aqui para selecionar vários itens para baixar.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Selecione para baixar</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Saiba como baixar diretamente pelo navegador.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Baixe áudio Hi-Res ou vídeo HD aqui.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link de compartilhamento copiado.</translation>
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
        <translation>104 mi de visualizações - há 2 anos</translation>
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
        <translation>104 mi de visualizações - há 2 anos</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Selected</source>
        <translation>Selecionados</translation>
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
        <translation> visualizações - </translation>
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
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Pular baixados</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de destino</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Você entrou com a senha padrão.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Altere-a para manter sua conta segura.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>A senha deve ter de 6 a 18 caracteres</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterado com sucesso.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Alterar e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Você só pode alterar seu e-mail uma vez por 
mês. A senha é necessária para verificação.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>E-mail atual</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Novo e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Seu e-mail foi alterado.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 ou mais caracteres</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Sua senha foi alterada.</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>Not available for this system</source>
        <translation>Não disponível para este sistema</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Lembrete ao sair</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DiskFullDialog</name>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disco cheio</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download do arquivo concluído.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Clique para ver &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tarefas</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tarefas</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tarefas</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tarefas</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tarefas</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Alta intensidade pode melhorar o desempenho geral dos downloads, mas também pode causar um bloqueio temporário do endereço IP pelo YouTube.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local para salvar</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Downloads do YouTube: baixar muitos vídeos em pouco tempo pode causar um bloqueio temporário de IP pelo YouTube. Recomendamos limitar o total de downloads (por exemplo, menos de 500 por dia) e reduzir o número máximo de tarefas de download (por exemplo, 3 ou menos).</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Menu de baixados</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corrigir tags MP3 automaticamente↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Encontrar letra da música↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Find local files</source>
        <translation>Localizar arquivos locais</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Menu de downloads</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convertendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mesclando vídeo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>O download exige login no site de origem.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Este é um vídeo privado.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Sem acesso a este conteúdo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatar</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Downloading(</source>
        <translation>Baixando(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Máx. de tarefas:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Downloads do YouTube: alta intensidade pode aumentar a velocidade, mas pode causar um bloqueio temporário de IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja mesmo excluir a lista?</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Alterar local dos arquivos</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterado com sucesso.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Seu local de download atual é</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Você pode alterar isso nas Configurações.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tarefas</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tarefas</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tarefas</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tarefas</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tarefas</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convertendo música ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Mesclando vídeo ...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Menos de 4 minutos</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minutos</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Mais de 20 minutos</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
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
        <translation>Janela de análise</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para ajudar você a redefinir sua senha.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Digite seu e-mail cadastrado</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Voltar ao login</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Verifique sua caixa de entrada/spam para redefinir a senha.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para ajudar
você a redefinir sua senha.</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>Você está no modo de tela cheia. Pressione ESC para sair!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB de cache limpos.</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local para salvar</translation>
    </message>
    <message>
        <source>The program could not be set to run on startup.</source>
        <translation>Não foi possível configurar o programa para iniciar com o sistema.</translation>
    </message>
    <message>
        <source>The program could not be removed from startup.</source>
        <translation>Não foi possível remover o programa da inicialização.</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>limpar agora&gt;</translation>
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
        <translation>Como baixar</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Como baixar?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have questions? Go to &lt;span style=&quot; text-decoration: underline;&quot;&gt;Help &amp;amp; Support&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tem dúvidas? Acesse &lt;span style=&quot; text-decoration: underline;&quot;&gt;Ajuda &amp;amp; Suporte&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Digite músicas, artistas, álbuns ou letras. Depois, clique no botão Pesquisar.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to
download directly according to your Settings.</source>
        <translation>Dica 1. Clique no botão &quot;MP3&quot; ou &quot;MP4&quot; para
baixar diretamente de acordo com suas Configurações.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Dica 2. Clique no botão &quot;Baixar&quot; para selecionar formato e qualidade e baixar.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Dica 1. Clique no botão &quot;MP4&quot; ou &quot;MP3&quot; para baixar diretamente de acordo com suas Configurações.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Pesquise por palavras-chave ou cole URLs. Depois, clique no botão Pesquisar.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Dica 1. Clique no botão &quot;MP3&quot; ou &quot;MP4&quot; para baixar diretamente de acordo com suas Configurações.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tem dúvidas? Acesse a &lt;span style=&quot;text-decoration: underline;&quot;&gt;Central de Ajuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Pesquise por nome de usuário, hashtag ou qualquer termo relacionado ao tema do seu interesse.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, entendi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Clique em &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; para baixar com apenas um clique. Seu formato e qualidade atuais são %1 e %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Como baixar de sites</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Como baixar de sites compatíveis?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Acesse o site do seu interesse.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Reproduza o vídeo ou áudio que deseja baixar.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Clique no botão de download e selecione o formato e a qualidade.</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Código de erro(%1): %2</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nenhum resultado encontrado para </translation>
    </message>
    <message>
        <source>Do you really want to delete the list? Its files are deleted from your disk.</source>
        <translation>Deseja mesmo excluir a lista? Os arquivos dela serão excluídos do disco.</translation>
    </message>
    <message>
        <source>This file cannot be opened.</source>
        <translation>Não é possível abrir este arquivo.</translation>
    </message>
    <message>
        <source>Do you really want to delete this file? It is deleted from your disk.</source>
        <translation>Deseja mesmo excluir este arquivo? Ele será excluído do disco.</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Esta música já está na sua playlist.</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-mail não cadastrado.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Esqueceu a senha? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Novo aqui? Cadastre-se  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Login realizado com sucesso</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Falha ao entrar.</translation>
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
        <translation>Alterar local dos arquivos</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tem dúvidas? Acesse a &lt;span style=&quot;text-decoration: underline;&quot;&gt;Central de Ajuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Remover marca d&apos;água</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixados</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Acesse o site do seu interesse.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Reproduza o vídeo ou a música que deseja baixar.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Reproduza o vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Reproduza a música ou o vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Clique em Baixar e selecione a qualidade.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de Ajuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Download em andamento.&lt;br/&gt;Tem certeza de que deseja sair? Alguns arquivos ou dados podem não ser baixados.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Como baixar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Clique aqui para baixar música e vídeo</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nada para analisar. Reproduza vídeos ou arquivos de áudio primeiro.</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorize o TikTok para liberar downloads de Favoritos, Curtidos e vídeos privados.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorize o YouTube para liberar downloads de vídeos com restrição de idade, Assistir mais tarde, vídeos curtidos e conteúdo privado.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Botão de download rápido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Como baixar?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Pesquise por palavras-chave ou cole a URL aqui</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sites populares</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ver tudo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver tudo</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Ver guia de início rápido</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Navegar no YouTube</translation>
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
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>Play Music</source>
        <translation>Reproduzir música</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Ver link de origem</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Mais opções</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Reproduzir tudo</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Localizar arquivos locais</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Network Error</source>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Verifique sua conexão 
de rede.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Tentar novamente</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLO NÃO SUPORTADO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>FALHA NA INICIALIZAÇÃO</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MALFORMADA</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>RECURSO NÃO INCLUÍDO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NÃO FOI POSSÍVEL RESOLVER O PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NÃO FOI POSSÍVEL RESOLVER O HOST</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NÃO FOI POSSÍVEL CONECTAR</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RESPOSTA ESTRANHA DO SERVIDOR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACESSO REMOTO NEGADO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: FALHA AO ACEITAR</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: RESPOSTA PASS ESTRANHA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: TEMPO ESGOTADO AO ACEITAR</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: RESPOSTA PASV ESTRANHA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: FORMATO 227 ESTRANHO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: NÃO FOI POSSÍVEL OBTER O HOST</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA DE HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: NÃO FOI POSSÍVEL DEFINIR O TIPO</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ARQUIVO PARCIAL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: NÃO FOI POSSÍVEL OBTER O ARQUIVO</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERRO DE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP: ERRO RETORNADO</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERRO DE GRAVAÇÃO</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>FALHA NO UPLOAD</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERRO DE LEITURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMÓRIA INSUFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TEMPO DA OPERAÇÃO ESGOTADO</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: FALHA NO PORT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: NÃO FOI POSSÍVEL USAR REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERRO DE INTERVALO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP: ERRO DE POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL: ERRO DE CONEXÃO</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>FALHA AO RETOMAR DOWNLOAD</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NÃO FOI POSSÍVEL LER O ARQUIVO</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: NÃO FOI POSSÍVEL VINCULAR</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: FALHA NA PESQUISA</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNÇÃO NÃO ENCONTRADA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>ABORTADO POR CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENTO DE FUNÇÃO INVÁLIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>FALHA NA INTERFACE</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>REDIRECIONAMENTOS DEMAIS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPÇÃO DESCONHECIDA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET: SINTAXE DE OPÇÃO INVÁLIDA</translation>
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
        <translation>NADA RECEBIDO</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL: MECANISMO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL: FALHA AO DEFINIR O MECANISMO</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERRO DE ENVIO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERRO DE RECEBIMENTO</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL: PROBLEMA NO CERTIFICADO</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL: ERRO DE CIFRA</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>FALHA NA VERIFICAÇÃO DO PAR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICAÇÃO DE CONTEÚDO INVÁLIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP: URL INVÁLIDA</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAMANHO DE ARQUIVO EXCEDIDO</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>FALHA AO USAR SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>FALHA AO RETROCEDER ENVIO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL: FALHA AO INICIAR O MECANISMO</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>LOGIN NEGADO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: PERMISSÃO NEGADA</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO CHEIO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OPERAÇÃO ILEGAL</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID DESCONHECIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>ARQUIVO REMOTO JÁ EXISTE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: USUÁRIO INEXISTENTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>FALHA NA CONVERSÃO</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSÃO NECESSÁRIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL: ARQUIVO DE CERTIFICADO CA INVÁLIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ARQUIVO REMOTO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERRO DE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL: FALHA AO ENCERRAR</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NÃO ESTÁ PRONTO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL: ARQUIVO CRL INVÁLIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL: ERRO DO EMISSOR</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: FALHA NO PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: ERRO DE CSEQ</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: ERRO DE SESSÃO</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: LISTA DE ARQUIVOS INVÁLIDA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>FALHA NO BLOCO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NENHUMA CONEXÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: CHAVE PÚBLICA FIXADA NÃO CORRESPONDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: STATUS DE CERTIFICADO INVÁLIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERRO DE STREAM HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>CHAMADA DE API RECURSIVA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERRO DE AUTENTICAÇÃO</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA DE HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERRO DE CONEXÃO QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERRO AO ABRIR ARQUIVO</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERRO INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERRO DE DOWNLOAD</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERRO AO ANALISAR URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: SOLICITAÇÃO INVÁLIDA</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NÃO AUTORIZADO</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ACESSO PROIBIDO</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ARQUIVO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: RECURSO PROIBIDO</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NÃO ACEITÁVEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: AUTENTICAÇÃO DE PROXY NECESSÁRIA</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NUNCA DISPONÍVEL</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: FALHA DE PRÉ-REQUISITO</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI DA SOLICITAÇÃO MUITO LONGO</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: ERRO INTERNO DO SERVIDOR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: O SERVIDOR NÃO SUPORTA A SOLICITAÇÃO</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ERRO DE GATEWAY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: SERVIÇO INDISPONÍVEL</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Nenhum arquivo ainda</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Se não encontrar o arquivo baixado, verifique em &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Baixados&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pesquise palavras-chave ou cole a URL em &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Início&lt;/span&gt; para baixar arquivos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>No valid URL detected</source>
        <translation>Nenhuma URL válida detectada</translation>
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
        <translation>Analisar URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Use uma URL válida</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Não baixe repetidamente</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local para salvar</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Dicas para colar</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nenhuma URL válida detectada. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Copie um link de música ou vídeo e clique em &quot;+&quot; para colar.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse Window</source>
        <translation>Janela de análise</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Cole a URL para baixar</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Cole uma URL por linha. Pressione Enter para adicionar mais URLs.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Baixar como</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Detectar URL na área de transferência  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analisar URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Se a qualidade selecionada não estiver disponível, os arquivos serão salvos na qualidade disponível mais próxima.</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local para salvar</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Nenhuma URL válida</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Previous&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Anterior&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Reproduzir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Next&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Próxima&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No music</source>
        <translation>Nenhuma música</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Repeat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Repetir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Áudio M4A não é suportado em %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir tudo</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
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
        <translation>Fila de reprodução</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Fechar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>0 músicas na playlist</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Limpar lista&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Limpar lista</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Este vídeo faz parte de uma playlist. Deseja mostrar a playlist inteira ou apenas o clipe?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Baixar clipe</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Alguns links são vídeos individuais de uma playlist. Deseja baixar a playlist inteira ou apenas o clipe?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Reproduzir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Excluir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>%n música na playlist</numerusform>
            <numerusform>%n músicas na playlist</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Texto da pergunta?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se o download falhar, relate o problema para nós. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>O relatório será enviado à equipe de suporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descreva o problema em detalhes (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escreva sua pergunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deixe seu e-mail para contato</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Digite seu e-mail (obrigatório)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>O e-mail não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>The report could not be sent. Please try again later.</source>
        <translation>Não foi possível enviar o relatório. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorize o TikTok para ativar a pesquisa no app e liberar downloads</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>de favoritos, vídeos curtidos e conteúdo privado.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Você só pode baixar seus próprios Favoritos.</translation>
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
        <translation>Este conteúdo é privado ou está indisponível</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorize para desbloquear downloads de vídeos com restrição de idade,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Assistir mais tarde, vídeos curtidos e outros conteúdos privados.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Após entrar, pesquise novamente para acessar o conteúdo.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Sem acesso a este conteúdo</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Peça ao autor que lhe conceda acesso</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>e então você poderá baixá-lo.</translation>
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
        <translation>&lt;html&gt;&lt;p&gt;Download em andamento.&lt;br/&gt;Tem certeza de que deseja sair? Alguns arquivos ou dados podem não ser baixados.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Pesquise por música, artista, álbum e letra.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de música ou vídeo e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Pesquise por nome de usuário, hashtag ou qualquer termo relacionado ao tema do seu interesse.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copie uma URL do TikTok e clique em &quot;+ Colar&quot; para baixar.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Pesquise qualquer vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de vídeo ou música e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de vídeo e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Pesquise qualquer conteúdo que deseja baixar.</translation>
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
        <translation>Alterar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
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
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de destino</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Falha no download, tente novamente</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto adicionada à pasta local: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Verifique sua conexão de rede</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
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
        <translation>Vídeo</translation>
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
        <translation>Baixar</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>O vídeo tem várias versões de idioma (faixas de áudio). Basta escolher a sua preferida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de destino</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Áudio original</translation>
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
        <translation>Tentar novamente</translation>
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
        <translation>Lista do histórico de pesquisa</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Histórico de pesquisa</translation>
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
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tente outras palavras-chave ou &lt;span style=&quot;color: %1;&quot;&gt;fale conosco &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Este canal não tem vídeos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Este usuário não publicou nenhum vídeo.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Os vídeos curtidos deste usuário são privados ou estão vazios.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Os favoritos deste usuário estão vazios.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>SearchNoFoundUrl</source>
        <translation>SearchNoFoundUrl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Você digitou uma URL inválida ou o site não é compatível. &lt;br/&gt;Digite algumas palavras para tentar novamente ou &lt;span style=&quot;color: %1;&quot;&gt;fale conosco &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selecionados</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Os arquivos já foram baixados.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecione para baixar.</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de destino</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Baixar hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizações</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Entre na sua conta do TikTok para pesquisar</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>O download exige login no site de origem.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Este conteúdo é privado ou está indisponível</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorize o TikTok para ativar a pesquisa no app e liberar downloads</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>de Favoritos, Curtidos e vídeos privados.</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Alguns vídeos não puderam ser carregados.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Mostrar tudo &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Não há mais resultados</translation>
    </message>
</context>
<context>
    <name>SearchPhotoSaver</name>
    <message>
        <source>Download failed, please try again</source>
        <translation>Falha no download, tente novamente</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto adicionada à pasta local: </translation>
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
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download em lote</translation>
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
        <translation>Download em massa</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Baixar canal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Baixar conta</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  vídeos</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de destino</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Janela de análise</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-mail não cadastrado.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>A senha deve ter de 6 a 18 caracteres.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Cadastre-se grátis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Ao se cadastrar, você concorda com nossos Termos de Uso.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Já tem uma conta? Entrar &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Cadastro realizado com sucesso.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Encerrar o download da transmissão ao vivo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Não lembrar novamente.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Abrir nova aba&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:12pt; color:#333333;&quot;&gt;Fechar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Todos os sites</translation>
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
        <translation>Pesquisar ou colar URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Conta&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ajuda&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Como participar?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Envie um e-mail à nossa equipe de suporte para receber os textos da interface.
2. Traduza-os e envie de volta para nós.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Você pode nos ajudar a traduzir o %1?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Obrigado pelo seu interesse no %1. Nosso objetivo é tornar nosso software o mais acessível possível, para que pessoas que não falam inglês também possam usá-lo.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>É uma honra ter uma comunidade de tradutores que gostam de ajudar outras pessoas a entendê-lo. Ficaríamos felizes em ver o %1 no seu idioma.</translation>
    </message>
    <message>
        <source>Translators whose translation meets our requirements receive a free %1 license and other special offers.</source>
        <translation>Tradutores cuja tradução atenda aos nossos requisitos recebem uma licença gratuita do %1 e outras ofertas especiais.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>A versão %1 não é compatível com este sistema.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você está na versão mais recente, %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Uma nova versão %1 está disponível. Deseja atualizar agora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Janela de atualização</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Tente novamente ou baixe as atualizações manualmente em nosso site.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Janela de atualização</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Você está usando uma versão desatualizada. Atualize agora para continuar. Leva só alguns instantes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Sair fechará o %1 e interromperá a atualização. 
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Exit will close %1. The update being installed goes on. 
Are you sure you want to exit?</source>
        <translation>Sair fechará o %1. A atualização em instalação continuará. 
Tem certeza de que deseja sair?</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você está na versão mais recente, %1</translation>
    </message>
    <message>
        <source>Not available for this system</source>
        <translation>Não disponível para este sistema</translation>
    </message>
    <message>
        <source>Version %1 does not support this system.</source>
        <translation>A versão %1 não é compatível com este sistema.</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;As atualizações disponíveis serão baixadas e instaladas automaticamente. Você também pode baixá-las manualmente em nosso site.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Executar em segundo plano</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Damaged download</source>
        <translation>Download danificado</translation>
    </message>
    <message>
        <source>Installer did not start</source>
        <translation>O instalador não foi iniciado</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Opened in the software installer</source>
        <translation>Aberto no instalador</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>Not signed with the key this computer trusts</source>
        <translation>Não assinada com a chave em que este computador confia</translation>
    </message>
    <message>
        <source>No update key can be read on this computer</source>
        <translation>Nenhuma chave de atualização pode ser lida neste computador</translation>
    </message>
    <message>
        <source>Another install is running</source>
        <translation>Outra instalação está em andamento</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Janela de atualização</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Open Sans&apos;; font-size:14px;&quot;&gt;As atualizações disponíveis serão baixadas e instaladas automaticamente. Você também pode baixá-las manualmente em nosso site.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>Play Video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Ver link de origem</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Mais opções</translation>
    </message>
</context>
<context>
    <name>VideoWd</name>
    <message>
        <source>Find local files</source>
        <translation>Localizar arquivos locais</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Vimeo Password</source>
        <translation>Senha do Vimeo</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>A senha digitada está incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Digite uma senha.</translation>
    </message>
    <message>
        <source>Password is required to access private videos. The password is only used to request an access token.</source>
        <translation>É necessária uma senha para acessar vídeos privados. A senha é usada apenas para solicitar um token de acesso.</translation>
    </message>
</context>
<context>
    <name>VocalMainTitleWd</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>104 mi de visualizações - há 2 anos</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Alterar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizações</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta de destino</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Original Audio</source>
        <translation>Áudio original</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Verificando atualizações ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Você deseja:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fechar o aplicativo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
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
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Espaço em disco insuficiente. Continuar pode causar um travamento ou falha no download. Deseja alterar o local de download?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download com um clique</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Alguns vídeos podem não ter a qualidade escolhida. Nesse caso, eles serão baixados na qualidade mais próxima da configurada.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Escolha um idioma de legenda para baixar (se disponível).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Escolha um idioma de áudio para baixar (se disponível).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Máx. de tarefas de download</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Downloads do YouTube: alta intensidade pode aumentar a velocidade, mas pode causar um bloqueio temporário de IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Pular duplicados em playlists e resultados de pesquisa</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Pular arquivos já baixados no download em massa</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Retomar downloads interrompidos ao iniciar o app</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Baixar letra</translation>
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
        <translation>Salvar letras como arquivos locais</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Salvar letras nas tags ID3 (formato USLT)</translation>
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
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Local de download</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Limpar cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Economize espaço em disco sem excluir os arquivos baixados.</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94,00 MB de cache, limpar agora&gt;</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Iniciar o programa com o sistema</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ocultar sites adultos no programa</translation>
    </message>
    <message>
        <source>ID3 Tag Source</source>
        <translation>Fonte das tags ID3</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europeia</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiática</translation>
    </message>
    <message>
        <source>Original Data Protection</source>
        <translation>Proteção dos dados originais</translation>
    </message>
    <message>
        <source>When enabled, existing ID3 tags will not be overwritten. Only missing fields will be auto-filled.</source>
        <translation>Quando ativado, as tags ID3 existentes não serão substituídas. Apenas os campos ausentes serão preenchidos automaticamente.</translation>
    </message>
    <message>
        <source>Auto-tag only missing fields (keep existing info unchanged)</source>
        <translation>Marcar automaticamente apenas os campos ausentes (as informações existentes não mudam)</translation>
    </message>
    <message>
        <source>ID3 Fields Lock</source>
        <translation>Bloqueio de campos ID3</translation>
    </message>
    <message>
        <source>Lock specific fields (e.g., Title, Artist, Album) to prevent changes during auto-tagging or editing.</source>
        <translation>Bloqueie campos específicos (por exemplo, Título, Artista, Álbum) para que não mudem durante a marcação automática ou a edição.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Artista do álbum</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Número da faixa</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Save Mode</source>
        <translation>Modo de salvamento</translation>
    </message>
    <message>
        <source>By default, auto-matched ID3 info will overwrite your original file. To avoid data loss or mismatches, enable &apos;Save as New File&apos;.</source>
        <translation>Por padrão, as informações ID3 encontradas automaticamente substituem o arquivo original. Para evitar perda de dados ou correspondências erradas, ative &quot;Salvar como novo arquivo&quot;.</translation>
    </message>
    <message>
        <source>Save as New File (Original file remains unchanged)</source>
        <translation>Salvar como novo arquivo (o arquivo original não muda)</translation>
    </message>
</context>
<context>
    <name>haskow_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Adicionar ao conversor</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Adicionar ao compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Adicionar ao cortador</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Adicionar ao mesclador</translation>
    </message>
</context>
<context>
    <name>image_wdClass</name>
    <message>
        <source>Find local files</source>
        <translation>Localizar arquivos locais</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>Ao fechar o painel</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Mostrar notificação quando o download terminar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimizar para a bandeja do sistema ao fechar o aplicativo</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Exibir todo o conteúdo adulto</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Parse Window</source>
        <translation>Janela de análise</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Cole a URL do vídeo aqui.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Baixar legendas, se disponíveis</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Ocultar miniaturas de vídeos adultos ao pesquisar &amp;&amp; baixar</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Local do arquivo: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>Clique para colar URL(s)</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Descreva seu problema e anexe uma captura de tela para que possamos ajudar a resolvê-lo.</translation>
    </message>
</context>
<context>
    <name>repair_dialogClass</name>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>Os downloads do YouTube estão temporariamente indisponíveis devido a mudanças recentes na plataforma do YouTube.
Estamos atualizando nosso sistema com urgência para restaurar este recurso o quanto antes. Obrigado pela paciência.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Fixing YouTube downloads</source>
        <translation>Corrigindo downloads do YouTube</translation>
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
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Entre na sua conta do YouTube e tente novamente.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>C:/Users/User/AppData/Local/Zintra/Downloads </source>
        <translation>C:/Users/User/AppData/Local/Zintra/Downloads </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Alterar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
</context>
</TS>
