<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CatalogueDownload</name>
    <message>
        <source>HTTP status %1</source>
        <translation>Status HTTP %1</translation>
    </message>
    <message>
        <source>The response is not a news source catalogue</source>
        <translation>A resposta não é um catálogo de fontes de notícias</translation>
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
        <translation>O arquivo de configurações cita imagens de outras pastas; só nomes de arquivo simples ao lado dele são usados, então estas ficam de fora: %1.</translation>
    </message>
    <message>
        <source>The background image &quot;%1&quot; could not be loaded.</source>
        <translation>Não foi possível carregar a imagem de fundo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The button image &quot;%1&quot; could not be loaded.</source>
        <translation>Não foi possível carregar a imagem do botão &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>&quot;%1&quot; não é um valor de cor válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of the colour range</source>
        <translation>&quot;%1&quot; está fora do intervalo de cores</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>O documento tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create folder %1: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of &quot;%1&quot;, which could not be read, as &quot;%2&quot;: %3. It was not written over.</source>
        <translation>Não foi possível guardar uma cópia de &quot;%1&quot;, que não pôde ser lido, como &quot;%2&quot;: %3. Ele não foi sobrescrito.</translation>
    </message>
    <message>
        <source>it is not a Tickerine settings file.</source>
        <translation>não é um arquivo de configurações do Tickerine.</translation>
    </message>
    <message>
        <source>Could not save into &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar em “%1”: %2</translation>
    </message>
    <message>
        <source>another save into this folder has not ended</source>
        <translation>outro salvamento nesta pasta ainda não terminou</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <source>the folder cannot be locked</source>
        <translation>não é possível bloquear a pasta</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>há uma pasta no lugar</translation>
    </message>
</context>
<context>
    <name>Fblog</name>
    <message>
        <source>Entry font: %1</source>
        <translation>Fonte da entrada: %1</translation>
    </message>
    <message>
        <source>Tab or the arrow keys go from line to line; Space edits the line&apos;s font</source>
        <translation>Tab ou as setas passam de linha em linha; Espaço edita a fonte da linha</translation>
    </message>
</context>
<context>
    <name>FeedSnapshotProgress</name>
    <message>
        <source>Copying the news feeds for the web host...</source>
        <translation>Copiando os feeds para a hospedagem web...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Estes feeds levam a um endereço de uma rede privada ou deste computador:

%1
Copiá-los mesmo assim para os arquivos de saída? Escolha Sim somente se você conhece esses endereços e quer publicar o que eles respondem no seu site.</translation>
    </message>
</context>
<context>
    <name>FeedSnapshots</name>
    <message>
        <source>its address %1 is on a private network or this computer</source>
        <translation>seu endereço %1 está em uma rede privada ou neste computador</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the transfer failed</source>
        <translation>a transferência falhou</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>status HTTP %1</translation>
    </message>
    <message>
        <source>its character set &quot;%1&quot; is not known</source>
        <translation>seu conjunto de caracteres &quot;%1&quot; é desconhecido</translation>
    </message>
    <message>
        <source>it is not valid %1</source>
        <translation>seu conteúdo não é %1 válido</translation>
    </message>
    <message>
        <source>the answer is not XML: it begins with &quot;%1&quot;</source>
        <translation>a resposta não é XML: ela começa com &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the feed is not well-formed XML: %1 (line %2, column %3)</source>
        <translation>o feed não é XML bem formado: %1 (linha %2, coluna %3)</translation>
    </message>
    <message>
        <source>the feed has no entries (no RSS item or Atom entry)</source>
        <translation>o feed não tem entradas (nenhum item RSS nem entrada Atom)</translation>
    </message>
    <message>
        <source>Feed %1 (%2) was not copied: %3.</source>
        <translation>O feed %1 (%2) não foi copiado: %3.</translation>
    </message>
</context>
<context>
    <name>Fmovie</name>
    <message>
        <source>Size %1 x %2</source>
        <translation>Tamanho %1 x %2</translation>
    </message>
</context>
<context>
    <name>MasterPasswordPrompt</name>
    <message>
        <source>Master password for the passwords saved in %1:</source>
        <translation>Senha mestra das senhas salvas em %1:</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Senha mestra</translation>
    </message>
    <message>
        <source>That master password is wrong. Master password for the passwords saved in %1:</source>
        <translation>Essa senha mestra está errada. Senha mestra das senhas salvas em %1:</translation>
    </message>
    <message>
        <source>Set Master Password</source>
        <translation>Definir a senha mestra</translation>
    </message>
    <message>
        <source>Passwords you save will be kept encrypted with this master password in %1. It is asked for once each time Tickerine runs, and it cannot be recovered. Master password:</source>
        <translation>As senhas que você salvar serão guardadas criptografadas com esta senha mestra em %1. Ela é pedida uma vez a cada execução do Tickerine e não pode ser recuperada. Senha mestra:</translation>
    </message>
    <message>
        <source>Type the master password again:</source>
        <translation>Digite a senha mestra novamente:</translation>
    </message>
    <message>
        <source>The two master passwords differ; nothing was set.</source>
        <translation>As duas senhas mestras são diferentes; nada foi definido.</translation>
    </message>
    <message>
        <source>The master password could not be set: %1 could not be written.</source>
        <translation>Não foi possível definir a senha mestra: %1 não pôde ser gravado.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered, so %1 are not saved on this computer: you are asked for them when you connect. Set a master password to keep them encrypted in %2.</source>
        <translation>Nenhum chaveiro (Secret Service) respondeu, então %1 não são salvas neste computador: elas são pedidas ao conectar. Defina uma senha mestra para guardá-las criptografadas em %2.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2, which was not given, so you are asked for them when you connect.</source>
        <translation>Nenhum chaveiro (Secret Service) respondeu: %1 são guardadas criptografadas com sua senha mestra em %2; ela não foi informada, então elas são pedidas ao conectar.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2.</source>
        <translation>Nenhum chaveiro (Secret Service) respondeu: %1 são guardadas criptografadas com sua senha mestra em %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n password(s) saved by an earlier version were kept in %1 in a form anyone with a copy of that file could read. No keyring answered and no master password was given, so they have been removed from the file. You will be asked for them when you connect; to keep them, set a master password and type them again.</source>
        <translation>
            <numerusform>%n senha salva por uma versão anterior estava guardada em %1 de uma forma que qualquer pessoa com uma cópia desse arquivo podia ler. Nenhum chaveiro respondeu e nenhuma senha mestra foi informada, então ela foi removida do arquivo. Ela será pedida ao conectar; para guardá-la, defina uma senha mestra e digite-a novamente.</numerusform>
            <numerusform>%n senhas salvas por uma versão anterior estavam guardadas em %1 de uma forma que qualquer pessoa com uma cópia desse arquivo podia ler. Nenhum chaveiro respondeu e nenhuma senha mestra foi informada, então elas foram removidas do arquivo. Elas serão pedidas ao conectar; para guardá-las, defina uma senha mestra e digite-as novamente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishSession</name>
    <message>
        <source>Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.</source>
        <translation>Site não encontrado. Verifique se você está conectado à internet e se o nome do host está escrito corretamente.</translation>
    </message>
    <message>
        <source>Login Error: The Username and/or Password supplied are incorrect.
<byte value="xd"/>Please check your server settings and try again.</source>
        <translation>Erro de login: o nome de usuário e/ou a senha estão incorretos.
<byte value="xd"/>Verifique as configurações do servidor e tente novamente.</translation>
    </message>
    <message>
        <source>The server accepts logins only over an encrypted connection (FTP with SSL); the user name and password were not checked.</source>
        <translation>O servidor só aceita logins por uma conexão criptografada (FTP com SSL); o nome de usuário e a senha não foram verificados.</translation>
    </message>
    <message>
        <source>UPLOADING: %1</source>
        <translation>ENVIANDO: %1</translation>
    </message>
    <message>
        <source>FAILED: %1: %2</source>
        <translation>FALHOU: %1: %2</translation>
    </message>
    <message>
        <source>The site &quot;%1&quot; has no saved password: enter the password of the user &quot;%2&quot;.</source>
        <translation>O site &quot;%1&quot; não tem senha salva: digite a senha do usuário &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Through the proxy %1:%2</source>
        <translation>Pelo proxy %1:%2</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>tipo %1</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>porta %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>pasta %1</translation>
    </message>
    <message>
        <source>The Host Name &quot;%1&quot; gives the server %2, %3.</source>
        <translation>O nome do host &quot;%1&quot; dá o servidor %2, %3.</translation>
    </message>
    <message>
        <source>

The server said: %1</source>
        <translation>

O servidor respondeu: %1</translation>
    </message>
    <message>
        <source>The server %1 identified itself with a certificate or key that is not trusted yet:

%2</source>
        <translation>O servidor %1 se identificou com um certificado ou chave que ainda não é confiável:

%2</translation>
    </message>
    <message>
        <source>This server&apos;s key has changed since you trusted it.

Trusted: %1
Now: %2</source>
        <translation>A chave deste servidor mudou desde que você confiou nela.

Confiável: %1
Agora: %2</translation>
    </message>
    <message>
        <source>the server refused the connection (nothing listens on port %1).</source>
        <translation>o servidor recusou a conexão (nada escuta na porta %1).</translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds.</source>
        <translation>o servidor não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2</source>
        <translation>Não foi possível conectar a %1: %2</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Server fingerprint: %1</source>
        <translation>Impressão digital do servidor: %1</translation>
    </message>
    <message>
        <source>The remote folder &quot;%1&quot; cannot be opened on %2: %3
Nothing was uploaded. Check the site&apos;s Initial Host Folder.</source>
        <translation>A pasta remota &quot;%1&quot; não pode ser aberta em %2: %3
Nada foi enviado. Verifique a pasta inicial no host do site.</translation>
    </message>
    <message>
        <source>An upload is under way.</source>
        <translation>Um envio já está em andamento.</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>Não conectado: nada foi enviado.</translation>
    </message>
    <message>
        <source>%1 is on the server already and is kept: the settings and news are published for the Flash page that plays it.</source>
        <translation>%1 já está no servidor e é mantido: as configurações e as notícias são publicadas para a página Flash que o reproduz.</translation>
    </message>
    <message>
        <source>Removing %1 temporary files an earlier upload left behind.</source>
        <translation>Removendo %1 arquivos temporários deixados por um envio anterior.</translation>
    </message>
    <message>
        <source>
No file was put in place: the site keeps its previous files.</source>
        <translation>
Nenhum arquivo foi colocado no lugar: o site mantém seus arquivos anteriores.</translation>
    </message>
    <message>
        <source>Putting %1 files in place.</source>
        <translation>Colocando %1 arquivos no lugar.</translation>
    </message>
    <message>
        <source>The files were published, but the settings file could not be written: %1</source>
        <translation>Os arquivos foram publicados, mas o arquivo de configurações não pôde ser gravado: %1</translation>
    </message>
    <message>
        <source>Published %1 files to %2 at %3</source>
        <translation>%1 arquivos publicados em %2 às %3</translation>
    </message>
    <message>
        <source> (the Flash player %1 on the server was kept)</source>
        <translation> (o player Flash %1 no servidor foi mantido)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>The proxy %1 needs the password of its login &quot;%2&quot;.</source>
        <translation>O proxy %1 precisa da senha do login “%2”.</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: %3</source>
        <translation>Não foi possível conectar a %1 pelo proxy %2: %3</translation>
    </message>
    <message>
        <source>it asks for a user name and password; enter them in Proxy Setup.</source>
        <translation>ele pede um nome de usuário e uma senha; informe-os em “Configurar proxy”.</translation>
    </message>
    <message>
        <source>it refused the user name or password of the login &quot;%1&quot;; check them in Proxy Setup.</source>
        <translation>ele recusou o nome de usuário ou a senha do login “%1”; verifique-os em “Configurar proxy”.</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: nothing answers at the proxy&apos;s address; check it in Proxy Setup.</source>
        <translation>Não foi possível conectar a %1 pelo proxy %2: nada responde no endereço do proxy; verifique-o em “Configurar proxy”.</translation>
    </message>
    <message>
        <source>Could not connect to %1 through the proxy %2: the proxy could not reach the server (%3).</source>
        <translation>Não foi possível conectar a %1 pelo proxy %2: o proxy não conseguiu alcançar o servidor (%3).</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 cannot start.

%2</source>
        <translation>%1 não pode ser iniciado.

%2</translation>
    </message>
    <message>
        <source>Close the &quot;%1&quot; window first, then open %2 again.</source>
        <translation>Feche primeiro a janela &quot;%1&quot; e abra %2 novamente.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>The command failed.

</source>
        <translation>O comando falhou.

</translation>
    </message>
</context>
<context>
    <name>TDesignerPanel</name>
    <message>
        <source>Gradient</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Esquerda e direita</translation>
    </message>
    <message>
        <source>Up and Down</source>
        <translation>Cima e baixo</translation>
    </message>
    <message>
        <source>Bold </source>
        <translation>Negrito </translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Bold and Italic</source>
        <translation>Negrito e itálico</translation>
    </message>
    <message>
        <source>Read by the server (PHP loader)</source>
        <translation>Lidos pelo servidor (carregador PHP)</translation>
    </message>
    <message>
        <source>Copied when publishing (any web host)</source>
        <translation>Copiados ao publicar (qualquer hospedagem)</translation>
    </message>
    <message>
        <source>The entries move 1200 / S pixels per second, where S is the &quot;Scroll Speed:&quot; value from 10 (Fast, 120 pixels per second) to 100 (Slow, 12 pixels per second)</source>
        <translation>As entradas se movem 1200 / S pixels por segundo, onde S é o valor de &quot;Velocidade de rolagem:&quot; de 10 (Rápido, 120 pixels por segundo) a 100 (Lento, 12 pixels por segundo)</translation>
    </message>
    <message>
        <source>Each headline stops for P / 20 seconds, where P is the &quot;Headline Pause:&quot; value from 0 (Short, no stop) to 300 (Long, 15 seconds)</source>
        <translation>Cada manchete para por P / 20 segundos, onde P é o valor de &quot;Pausa da manchete:&quot; de 0 (Curta, sem parada) a 300 (Longa, 15 segundos)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Gradient Color</source>
        <translation>Cor do gradiente</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Mostrar borda</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tracejada</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Direção de rolagem</translation>
    </message>
    <message>
        <source>Transition Color</source>
        <translation>Cor de transição</translation>
    </message>
    <message>
        <source>Only Show Headlines</source>
        <translation>Mostrar só manchetes</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Velocidade de rolagem</translation>
    </message>
    <message>
        <source>Headline Pause</source>
        <translation>Pausa da manchete</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reprodutor</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Estilo da fonte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparência:</translation>
    </message>
    <message>
        <source>Show Border:</source>
        <translation>Mostrar borda:</translation>
    </message>
    <message>
        <source>Dashed:</source>
        <translation>Tracejada:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Cor da borda:</translation>
    </message>
    <message>
        <source>Scroll Direction:</source>
        <translation>Direção de rolagem:</translation>
    </message>
    <message>
        <source>Transition Color:</source>
        <translation>Cor de transição:</translation>
    </message>
    <message>
        <source>Scroll Speed:</source>
        <translation>Velocidade de rolagem:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Headline Pause:</source>
        <translation>Pausa da manchete:</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curta</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longa</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Reprodutor:</translation>
    </message>
    <message>
        <source>Feeds:</source>
        <translation>Feeds:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>First Gradient Color</source>
        <translation>Primeira cor do gradiente</translation>
    </message>
    <message>
        <source>Second Gradient Color</source>
        <translation>Segunda cor do gradiente</translation>
    </message>
    <message>
        <source>Gradient Colors:</source>
        <translation>Cores do gradiente:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>Font Face:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Font Color:</source>
        <translation>Cor da fonte:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Font Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be copied into the folder &quot;%2&quot;.</source>
        <translation>Não foi possível copiar a imagem &quot;%1&quot; para a pasta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source> On</source>
        <translation> ligado</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> desligado</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>headline</source>
        <translation>manchete</translation>
    </message>
    <message>
        <source>author</source>
        <translation>autor</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>All Images (*.png *.jpg *.jpeg *.gif *.bmp);;PNG Images (*.png);;JPEG Images (*.jpg *.jpeg);;GIF Images (*.gif);;Bitmap Images (*.bmp);;Any File (*)</source>
        <translation>Todas as imagens (*.png *.jpg *.jpeg *.gif *.bmp);;Imagens PNG (*.png);;Imagens JPEG (*.jpg *.jpeg);;Imagens GIF (*.gif);;Imagens bitmap (*.bmp);;Qualquer arquivo (*)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Choose a Background Picture</source>
        <translation>Escolher uma imagem de fundo</translation>
    </message>
    <message>
        <source>Font of the %1 line</source>
        <translation>Fonte da linha &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The ticker&apos;s width on the page, in pixels</source>
        <translation>A largura do letreiro na página, em pixels</translation>
    </message>
    <message>
        <source>The ticker&apos;s height on the page, in pixels</source>
        <translation>A altura do letreiro na página, em pixels</translation>
    </message>
    <message>
        <source>How the entry box is filled: one colour, a gradient or a tiled picture</source>
        <translation>Como a caixa das entradas é preenchida: uma cor, um degradê ou uma imagem lado a lado</translation>
    </message>
    <message>
        <source>The colour of the entry box</source>
        <translation>A cor da caixa das entradas</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the top-left corner</source>
        <translation>A cor do degradê no canto superior esquerdo</translation>
    </message>
    <message>
        <source>The gradient&apos;s colour in the bottom-right corner</source>
        <translation>A cor do degradê no canto inferior direito</translation>
    </message>
    <message>
        <source>Choose a picture to tile over the entry box (PNG, JPEG, GIF or BMP); you can also drop one here</source>
        <translation>Escolher uma imagem para repetir sobre a caixa das entradas (PNG, JPEG, GIF ou BMP); você também pode soltar uma aqui</translation>
    </message>
    <message>
        <source>The picture tiled over the entry box</source>
        <translation>A imagem repetida sobre a caixa das entradas</translation>
    </message>
    <message>
        <source>How solid the entry box and its gradient are: 100 % hides what is behind them, 0 % shows only the ticker&apos;s colour</source>
        <translation>A opacidade da caixa das entradas e do seu degradê: 100 % esconde o que está atrás, 0 % mostra só a cor do letreiro</translation>
    </message>
    <message>
        <source>Draw a line around the entry box</source>
        <translation>Desenhar uma linha em volta da caixa das entradas</translation>
    </message>
    <message>
        <source>Draw the entry box&apos;s line dotted rather than solid</source>
        <translation>Desenhar a linha da caixa das entradas pontilhada em vez de contínua</translation>
    </message>
    <message>
        <source>The colour of the line around the entry box</source>
        <translation>A cor da linha em volta da caixa das entradas</translation>
    </message>
    <message>
        <source>Whether the entries move sideways or upwards</source>
        <translation>Se as entradas se movem para o lado ou para cima</translation>
    </message>
    <message>
        <source>The ticker&apos;s own colour, seen around and behind the entry box</source>
        <translation>A cor própria do letreiro, vista em volta e atrás da caixa das entradas</translation>
    </message>
    <message>
        <source>Show each entry&apos;s headline only, without author, date and text</source>
        <translation>Mostrar só a manchete de cada entrada, sem autor, data e texto</translation>
    </message>
    <message>
        <source>HTML5 plays in every browser; Flash needs the Flash plug-in</source>
        <translation>HTML5 funciona em qualquer navegador; Flash precisa do plug-in Flash</translation>
    </message>
    <message>
        <source>Read by the server: the PHP loader fetches the feeds when a visitor comes (needs PHP). Copied when publishing: copies go up with the ticker (any web host)</source>
        <translation>Lidos pelo servidor: o carregador PHP busca os feeds quando um visitante chega (precisa de PHP). Copiados ao publicar: as cópias são enviadas com o letreiro (qualquer hospedagem)</translation>
    </message>
    <message>
        <source>The typeface of the selected line</source>
        <translation>O tipo de letra da linha escolhida</translation>
    </message>
    <message>
        <source>The colour of the selected line</source>
        <translation>A cor da linha escolhida</translation>
    </message>
    <message>
        <source>The size of the selected line, in points</source>
        <translation>O tamanho da linha escolhida, em pontos</translation>
    </message>
    <message>
        <source>Regular, bold, italic or both for the selected line</source>
        <translation>Normal, negrito, itálico ou ambos para a linha escolhida</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Files to Upload</source>
        <translation>Arquivos para enviar</translation>
    </message>
    <message>
        <source>Required Files</source>
        <translation>Arquivos necessários</translation>
    </message>
    <message>
        <source>When you put your news online you need to upload all of the files listed below:</source>
        <translation>Para colocar suas notícias on-line, envie todos os arquivos abaixo:</translation>
    </message>
    <message>
        <source>These files are located in:</source>
        <translation>Estes arquivos estão em:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>You must copy and paste this code on every page you want your Tickerine to appear.</source>
        <translation>Copie e cole este código em cada página onde o seu Tickerine deve aparecer.</translation>
    </message>
    <message>
        <source>Upload Now</source>
        <translation>Enviar agora</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Server Profile Wizard</source>
        <translation>Assistente de perfil de servidor</translation>
    </message>
    <message>
        <source>Server Profile Name</source>
        <translation>Nome do perfil de servidor</translation>
    </message>
    <message>
        <source>What would you like to name this server profile?</source>
        <translation>Que nome deseja dar a este perfil de servidor?</translation>
    </message>
    <message>
        <source>Username and Password</source>
        <translation>Usuário e senha</translation>
    </message>
    <message>
        <source>What is your username and password used to connect to this server?</source>
        <translation>Qual usuário e senha você usa para se conectar a este servidor?</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>What is the default Hostname for this server?</source>
        <translation>Qual é o nome do host padrão deste servidor?</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Do you use a proxy or socks server to access the internet?</source>
        <translation>Você usa um servidor proxy ou SOCKS para acessar a internet?</translation>
    </message>
    <message>
        <source>Congratulations, you have sucessfully completed the server setup.</source>
        <translation>Parabéns, a configuração do servidor foi concluída.</translation>
    </message>
    <message>
        <source>Server Profile Wizard (Step %1 of 5)</source>
        <translation>Assistente de perfil de servidor (etapa %1 de 5)</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Voltar</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avançar &gt;&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Profile Name: (example: My Home Site)</source>
        <translation>Nome do perfil: (exemplo: Meu site pessoal)</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Hostname: (ftp.example.com)</source>
        <translation>Nome do host: (ftp.example.com)</translation>
    </message>
    <message>
        <source>Default folder on host: (optional)</source>
        <translation>Pasta padrão no host: (opcional)</translation>
    </message>
    <message>
        <source>Default folder on host</source>
        <translation>Pasta padrão no host</translation>
    </message>
    <message>
        <source>No, I don&apos;t even  know what that is.</source>
        <translation>Não, nem sei o que é isso.</translation>
    </message>
    <message>
        <source>Yes, I use a proxy or socks server.</source>
        <translation>Sim, uso um servidor proxy ou SOCKS.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add News Feed</source>
        <translation>Adicionar feed</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>Informações do feed</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>URL do feed:</translation>
    </message>
    <message>
        <source>You must add a name to your News Feed.</source>
        <translation>Você deve dar um nome ao seu feed.</translation>
    </message>
    <message>
        <source>You must add a Feed URL to your News Feed.</source>
        <translation>Você deve informar a URL do seu feed.</translation>
    </message>
</context>
<context>
    <name>Tfeedinfowin</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>News Feed</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>News Feed Info</source>
        <translation>Informações do feed</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Feed URL:</source>
        <translation>URL do feed:</translation>
    </message>
    <message>
        <source>Site URL:</source>
        <translation>URL do site:</translation>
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
        <translation>HTML necessário</translation>
    </message>
    <message>
        <source>You will need to put this html in the page you want your news to appear. Press the Copy button to copy it to the clipboard, then open your web page and paste it where you want the news to appear.</source>
        <translation>Coloque este HTML na página onde suas notícias devem aparecer. Clique no botão de copiar para copiá-lo para a área de transferência, abra sua página web e cole-o onde as notícias devem aparecer.</translation>
    </message>
    <message>
        <source>Copy HTML to Clipboard</source>
        <translation>Copiar HTML para a área de transferência</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TickerDocument</name>
    <message>
        <source>Some feeds could not be copied for the web host; the ticker keeps their previous copies, if any.</source>
        <translation>Alguns feeds não puderam ser copiados para a hospedagem web; o letreiro mantém as cópias anteriores, se houver.</translation>
    </message>
</context>
<context>
    <name>TlinkWindow</name>
    <message>
        <source>Page Default (none)</source>
        <translation>Padrão da página (nenhum)</translation>
    </message>
    <message>
        <source>Same Frame (TARGET=_self)</source>
        <translation>Mesmo quadro (TARGET=_self)</translation>
    </message>
    <message>
        <source>Whole Page (TARGET=_top)</source>
        <translation>Página inteira (TARGET=_top)</translation>
    </message>
    <message>
        <source>New Browser Window (TARGET=_blank)</source>
        <translation>Nova janela do navegador (TARGET=_blank)</translation>
    </message>
    <message>
        <source>Parent Frame (TARGET=_parent)</source>
        <translation>Quadro pai (TARGET=_parent)</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Inserir link</translation>
    </message>
    <message>
        <source>Link Text</source>
        <translation>Texto do link</translation>
    </message>
    <message>
        <source>Link Options</source>
        <translation>Opções do link</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TnewsEditor</name>
    <message>
        <source>My News</source>
        <translation>Minhas notícias</translation>
    </message>
    <message>
        <source>News History</source>
        <translation>Histórico de notícias</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Save Entry</source>
        <translation>Salvar entrada</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Adicionar link</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Manchete:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Escolher data</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Here are your news entries. Click on one to edit or delete it.</source>
        <translation>Estas são suas entradas. Clique em uma para editá-la ou excluí-la.</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Excluir entrada</translation>
    </message>
    <message>
        <source>Delete the Selected Blog Entry</source>
        <translation>Excluir a entrada selecionada</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Editar entrada</translation>
    </message>
    <message>
        <source>Edit the Selected Blog Entry</source>
        <translation>Editar a entrada selecionada</translation>
    </message>
    <message>
        <source>Entry Title:</source>
        <translation>Título da entrada:</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Salvar?</translation>
    </message>
    <message>
        <source>Would you like to save changes to the current entry?</source>
        <translation>Deseja salvar as alterações da entrada atual?</translation>
    </message>
    <message>
        <source>The date of this entry (&quot;%1&quot;) could not be read; today&apos;s date is shown in its place.</source>
        <translation>Não foi possível ler a data desta entrada (&quot;%1&quot;); a data de hoje é mostrada no lugar.</translation>
    </message>
    <message>
        <source>The time of this entry (&quot;%1&quot;) could not be read; the current time is shown in its place.</source>
        <translation>Não foi possível ler a hora desta entrada (&quot;%1&quot;); a hora atual é mostrada no lugar.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Excluir?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this entry?</source>
        <translation>Tem certeza de que deseja excluir esta entrada?</translation>
    </message>
</context>
<context>
    <name>TnewsSourcePanel</name>
    <message>
        <source>Select the Site you want to get your news from:</source>
        <translation>Escolha o site de onde virão suas notícias:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Your custom news sources file could not be read. It was kept as &quot;%1&quot; before the new list was saved.</source>
        <translation>Não foi possível ler seu arquivo de fontes de notícias próprias. Ele foi mantido como &quot;%1&quot; antes de a nova lista ser salva.</translation>
    </message>
    <message>
        <source>You must select a Feed to view its info.</source>
        <translation>Você deve escolher um feed para ver suas informações.</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Excluir?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected News Feed?</source>
        <translation>Tem certeza de que deseja excluir o feed selecionado?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>OPML Files (*.opml)</source>
        <translation>Arquivos OPML (*.opml)</translation>
    </message>
    <message>
        <source>Import Complete.</source>
        <translation>Importação concluída.</translation>
    </message>
    <message>
        <source>Successfully Updated News Sources!</source>
        <translation>Fontes de notícias atualizadas!</translation>
    </message>
    <message>
        <source>Error: Could not download News Sources!</source>
        <translation>Erro: não foi possível baixar as fontes de notícias!</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Marcar %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Desmarcar %1</translation>
    </message>
</context>
<context>
    <name>TpreviewWindow</name>
    <message>
        <source>The preview&apos;s browser (%1) cannot be loaded: %2</source>
        <translation>Não foi possível carregar o navegador da pré-visualização (%1): %2</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>TserversWindow</name>
    <message>
        <source>My Sites</source>
        <translation>Meus sites</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Proxy Setup</source>
        <translation>Configurar proxy</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Modo passivo</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>Stay Connected</source>
        <translation>Manter conectado</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Initial Local Folder</source>
        <translation>Pasta local inicial</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Nome do host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Timeout (secs)</source>
        <translation>Tempo limite (s)</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Tipo de conexão:</translation>
    </message>
    <message>
        <source>Initial Host Folder</source>
        <translation>Pasta inicial no host</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the site profile %1?</source>
        <translation>Tem certeza de que deseja excluir o perfil de site %1?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Excluir?</translation>
    </message>
    <message>
        <source>Connection Type %1</source>
        <translation>Tipo de conexão %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Porta %1</translation>
    </message>
    <message>
        <source>Initial Host Folder %1</source>
        <translation>Pasta inicial no host %1</translation>
    </message>
    <message>
        <source>Taken from the address: %1.</source>
        <translation>Obtido do endereço: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Error 1: Could not save the server profiles.</source>
        <translation>Erro 1: não foi possível salvar os perfis de servidor.</translation>
    </message>
    <message>
        <source>Set Master Password...</source>
        <translation>Definir senha mestra...</translation>
    </message>
    <message>
        <source>site passwords</source>
        <translation>as senhas dos sites</translation>
    </message>
</context>
<context>
    <name>TwFTP</name>
    <message>
        <source>

Choose one of the &quot;FTP + SSL&quot; connection types for this site in &quot;My Sites&quot; and connect again.</source>
        <translation>

Escolha para este site um dos tipos de conexão &quot;FTP + SSL&quot; em &quot;Meus sites&quot; e conecte novamente.</translation>
    </message>
    <message>
        <source>Remote Server</source>
        <translation>Servidor remoto</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Caminho remoto:</translation>
    </message>
    <message>
        <source>Server Directory</source>
        <translation>Pasta do servidor</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Upload Files Here</source>
        <translation>Enviar os arquivos para cá</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Conectando a %1</translation>
    </message>
    <message>
        <source>

Someone may be posing as your server. Connect only if your hosting provider told you the key changed and gave you the new fingerprint. Trust the new key and connect?</source>
        <translation>

Alguém pode estar se passando pelo seu servidor. Conecte somente se o seu provedor de hospedagem avisou que a chave mudou e lhe deu a nova impressão digital. Confiar na nova chave e conectar?</translation>
    </message>
    <message>
        <source>

Trust it only if this is the fingerprint your hosting provider gave you. Trust this server and connect?</source>
        <translation>

Confie nele somente se esta for a impressão digital que o seu provedor de hospedagem lhe deu. Confiar neste servidor e conectar?</translation>
    </message>
    <message>
        <source>Changed Server Key</source>
        <translation>Chave do servidor alterada</translation>
    </message>
    <message>
        <source>Untrusted Server</source>
        <translation>Servidor não confiável</translation>
    </message>
    <message>
        <source>Password for %1</source>
        <translation>Senha de %1</translation>
    </message>
    <message>
        <source>Password of the user &quot;%1&quot; on %2:</source>
        <translation>Senha do usuário &quot;%1&quot; em %2:</translation>
    </message>
    <message>
        <source>No password given: not connected.</source>
        <translation>Nenhuma senha informada: não conectado.</translation>
    </message>
    <message>
        <source>Remote Server - %1</source>
        <translation>Servidor remoto - %1</translation>
    </message>
    <message>
        <source>Error Connecting</source>
        <translation>Erro ao conectar</translation>
    </message>
    <message>
        <source>Remote Path: %1</source>
        <translation>Caminho remoto: %1</translation>
    </message>
    <message>
        <source>Not connected: nothing was uploaded.</source>
        <translation>Não conectado: nada foi enviado.</translation>
    </message>
    <message>
        <source>Uploading file %1 of %2: %3...</source>
        <translation>Enviando o arquivo %1 de %2: %3...</translation>
    </message>
    <message>
        <source>File %1 of %2 - %3 of %4</source>
        <translation>Arquivo %1 de %2 - %3 de %4</translation>
    </message>
    <message>
        <source> at %1/s</source>
        <translation> a %1/s</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, faltam cerca de %1 s</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Senha do proxy</translation>
    </message>
    <message>
        <source>Password of the login &quot;%1&quot; on the proxy %2:</source>
        <translation>Senha do login “%1” no proxy %2:</translation>
    </message>
    <message>
        <source>No proxy password given: not connected.</source>
        <translation>Nenhuma senha de proxy informada: não conectado.</translation>
    </message>
</context>
<context>
    <name>TwMain</name>
    <message>
        <source>Opening %1…</source>
        <translation>Abrindo %1…</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Save changes to current file?</source>
        <translation>Salvar as alterações do arquivo atual?</translation>
    </message>
    <message>
        <source>Tickerine Files (*.settings *.xml)</source>
        <translation>Arquivos do Tickerine (*.settings *.xml)</translation>
    </message>
    <message>
        <source>Tickerine Files (*.xml)</source>
        <translation>Arquivos do Tickerine (*.xml)</translation>
    </message>
    <message>
        <source>Create and Upload</source>
        <translation>Criar e enviar</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>Save Tickerine</source>
        <translation>Salvar Tickerine</translation>
    </message>
    <message>
        <source>P&amp;ublish</source>
        <translation>P&amp;ublicar</translation>
    </message>
    <message>
        <source>Publish to the Web</source>
        <translation>Publicar na Web</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Pré-visualizar</translation>
    </message>
    <message>
        <source>Preview your Tickerine</source>
        <translation>Pré-visualizar o seu Tickerine</translation>
    </message>
    <message>
        <source>Get Co&amp;de</source>
        <translation>Obter có&amp;digo</translation>
    </message>
    <message>
        <source>Get the HTML Code for this Tickerine</source>
        <translation>Obter o código HTML deste Tickerine</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Create a New Tickerine</source>
        <translation>Criar um novo Tickerine</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Abrir ...</translation>
    </message>
    <message>
        <source>Open a Tickerine</source>
        <translation>Abrir um Tickerine</translation>
    </message>
    <message>
        <source>News Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>My News</source>
        <translation>Minhas notícias</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1 — modified</source>
        <translation>%1 — modificado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Import OPML File...</source>
        <translation>Importar arquivo OPML...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostrar dicas ao iniciar</translation>
    </message>
    <message>
        <source>Download Latest News Sources</source>
        <translation>Baixar as fontes de notícias mais recentes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Loading the news sources</source>
        <translation>O carregamento das fontes de notícias</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>%1 failed.

%2</source>
        <translation>%1: falhou.

%2</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Salvar?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>You must check a News Feed or Tickerine wont work!</source>
        <translation>Você deve marcar um feed ou o Tickerine não funcionará!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda on-line</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Letreiro</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: the file does not exist.</source>
        <translation>Não foi possível abrir &quot;%1&quot;: o arquivo não existe.</translation>
    </message>
    <message>
        <source>Upload Running</source>
        <translation>Envio em andamento</translation>
    </message>
    <message>
        <source>This ticker is being uploaded. Stop the upload and close the ticker? The server keeps the set it had before.</source>
        <translation>Este letreiro está sendo enviado. Parar o envio e fechar o letreiro? O servidor mantém os arquivos que tinha antes.</translation>
    </message>
</context>
<context>
    <name>TwTips</name>
    <message>
        <source>Quick Tips</source>
        <translation>Dicas rápidas</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Dica do dia</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Mostrar dicas ao iniciar</translation>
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
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TwinAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TwindowProxy</name>
    <message>
        <source>Proxy Server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>Proxy Hostname:</source>
        <translation>Nome do host do proxy:</translation>
    </message>
    <message>
        <source>Proxy Login:</source>
        <translation>Login do proxy:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Senha do proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the proxy password</source>
        <translation>a senha do proxy</translation>
    </message>
</context>
<context>
    <name>preview</name>
    <message>
        <source>This feed is not shown: its address %1 is on a private network or this computer, which the published ticker&apos;s loader refuses too.</source>
        <translation>Este feed não é exibido: o endereço %1 está em uma rede privada ou neste computador, o que o carregador PHP do letreiro publicado também recusa.</translation>
    </message>
</context>
<context>
    <name>product</name>
    <message>
        <source>Note: current web browsers no longer play Flash. Choose &quot;Player: HTML5&quot; in the Designer to show this ticker in every browser.</source>
        <translation>Observação: os navegadores atuais não reproduzem mais Flash. Escolha &quot;Reprodutor: HTML5&quot; no Design para mostrar este letreiro em todos os navegadores.</translation>
    </message>
</context>
</TS>
