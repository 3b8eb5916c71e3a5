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
        <source>The channel database could not be written; the previous channels are kept.</source>
        <translation>Não foi possível gravar o banco de dados de canais; os canais anteriores são mantidos.</translation>
    </message>
    <message>
        <source>The channel preferences were not loaded (%1); the previous preferences are kept.</source>
        <translation>As preferências de canais não foram carregadas (%1); as preferências anteriores são mantidas.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept.</source>
        <translation>Não foi possível gravar as preferências de canais; as preferências anteriores são mantidas.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; its channels are not loaded.</source>
        <translation>A leitura do banco de dados de canais demora demais; seus canais não são carregados.</translation>
    </message>
    <message>
        <source>The received channel database is not valid (%1); the previous channels are kept.</source>
        <translation>O banco de dados de canais recebido é inválido (%1); os canais anteriores são mantidos.</translation>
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
        <source>The file %1 could not be saved.</source>
        <translation>Não foi possível salvar o arquivo %1.</translation>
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
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>A tabela não foi redimensionada para %1 x %2: uma tabela tem no máximo %3 colunas e %3 linhas.</translation>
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
</TS>
