<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Não foi possível carregar os canais. Tente gravar em um dispositivo, ler de volta e depois salvar.</translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>Não foi possível ler todo o banco de dados de canais; alguns canais, unidades ou preferências podem estar faltando.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>O banco de dados de canais recebido é inválido; os canais anteriores são mantidos.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>O banco de dados de canais recebido é inválido; nenhum canal está carregado.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>Não foi possível ler as preferências de canais.</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>As preferências de canais são inválidas; as preferências anteriores são mantidas.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>Não foi possível ler as preferências de canais de %1.</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Desconhecido - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>A base de dados de canais demora demasiado a ler; foram carregados %1 dos seus %2 canais.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>A base de dados de canais demora demasiado a ler; só foram carregados %1 dos seus canais.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>Não foi possível gravar as preferências de canais; as preferências anteriores são mantidas</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>Não foi possível salvar a preferência de canal (%1)</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>Não foi possível salvar as preferências de canais</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>Não foi possível salvar a preferência do canal</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1; os canais anteriores são mantidos.</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1; nenhum canal está carregado.</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>Não foi possível ler as preferências de canais do ecrã</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>Não foi possível escrever as preferências de canais no ecrã</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>o display não está conectado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>As preferências de canais foram gravadas no display</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>Nada para colar: a área de transferência está vazia.</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>Nada para colar aqui: a área de transferência não contém nada que esta lista aceite.</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>Nada foi colado: não foi possível ler o conteúdo da área de transferência.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>Não foi possível carregar o arquivo %1: ele não existe, está danificado ou não é uma parte salva de uma configuração.</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>O arquivo %1 é de outro tipo (%2) do que cabe aqui (%3): nada foi carregado.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>Não foi possível ler o arquivo %1: nada foi carregado.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha ao exportar</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 deve ser %2</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1 deve estar entre %2 e %3</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1 deve ser no mínimo %2</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1 deve ser no máximo %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 deve ser um número inteiro</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1 é menor que %2</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1 é maior que %2</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1: nenhum evento escolhido</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1: nenhum canal escolhido</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1: nada escolhido</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1 aparece mais de uma vez</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2 é usado mais de uma vez</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1 não está no formato aceito</translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1 não está marcado em nenhuma das entradas</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1 está marcado em mais de uma entrada</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>A tabela declara %1 colunas e %2 linhas; um eixo tem no máximo %3 células, por isso só são mostradas as primeiras %4 colunas e %5 linhas.</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>A tabela não foi redimensionada para %1 x %2: uma tabela tem no máximo %3 colunas e %3 linhas.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 não foi lido: outro arquivo ainda está sendo lido.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lendo %1...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1 não foi importado: nenhuma configuração está aberta.</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1 não foi importado</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1: a configuração aberta no início foi substituída por outra antes do fim.</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1: a configuração aberta no início foi fechada antes do fim.</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1: o destino foi removido da configuração antes do fim.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 não foi importado: %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 não foi importado por completo: %2. A pista mantém as linhas lidas até então.</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>o arquivo não contém amostras</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>o arquivo declara %1 canais que não consegue conter</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>o canal %1 contém %2 valores para %3 carimbos de tempo</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>o arquivo descompactado excede o que um registro de dados comporta (%1 MiB)</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>o arquivo está danificado ou não é um registro de dados</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>memória insuficiente para o arquivo</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>O display envia mais de %1 canais: os valores dos demais canais não são gravados.</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 não foi lido: outro arquivo ainda está sendo lido.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lendo %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1 não foi aberto: a gravação exibida no início foi apagada ou substituída antes do fim.</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>Não foi possível salvar o log de dados</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>Não é um arquivo local</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1; linhas que não puderam ser lidas e foram ignoradas: %2, a primeira na linha %3</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>Nenhuma enumeração encontrada no arquivo DBC: %1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>Nenhuma enumeração encontrada no arquivo DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>%1 enumerações importadas do arquivo DBC: %2 (a partir do ID %3)</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>nenhuma mensagem pôde ser lida dele</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>Falha ao importar o arquivo DBC como TX: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>Falha ao importar o arquivo DBC como RX: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>Arquivo DBC importado como novo grupo de mensagens Tx: %1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>Arquivo DBC importado como novo grupo de mensagens Rx: %1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>Falha ao exportar para o formato DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>o conjunto de dados não é conhecido</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>Conjunto de dados CAN Tx exportado para o formato DBC: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>Falha ao exportar o conjunto de dados CAN Tx para o formato DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>Conjunto de dados CAN Rx exportado para o formato DBC: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>Falha ao exportar o conjunto de dados CAN Rx para o formato DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>só um conjunto de dados CAN pode ser exportado</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>Falha ao importar o arquivo DBC: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>Falha ao importar o arquivo DBC: nenhum arquivo foi indicado</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>a lista para importar não é conhecida</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>o arquivo é maior do que um arquivo DBC pode ser (%1 MiB)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>não foi possível ler o arquivo até o fim: %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>Não foi possível gravar %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation>O display não enviou sua lista de logs em %1 segundos.</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>a página web do display</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>Não foi possível ler a lista de logs do display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>Não foi possível ler a lista de logs do display: ela não está na forma que este aplicativo conhece.</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Nenhum display conectado</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>Pasta de download local não definida</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>Nome de log inválido</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>Download já em andamento</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>Não é possível criar a pasta de destino: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>Não é possível abrir o arquivo de destino</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>Download incompleto: %1 de %2 bytes recebidos</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>O log baixado não corresponde ao hash informado</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>Não foi possível salvar os ajustes (%1); o arquivo de ajustes ficou como estava.</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>a pasta %1 não pode ser gravada</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>não é possível escrever na sua pasta %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>A superfície não é desenhada: a tabela tem %1 x %2 células, mais do que as %3 que uma superfície mostra.</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>Sem blocos de mapa</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser could be started to show %1 (%2).</source>
        <translation>Não foi possível iniciar um navegador web para mostrar %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>um elemento não tem geometria</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>uma linha não tem propriedades</translation>
    </message>
</context>
</TS>
