<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>Os alarmes são avaliados por ordem de prioridade; um alarme permanece ativo até que ocorra seu evento de reconhecimento ou que passe seu tempo de reconhecimento automático. O display mantém os canais Alarm Message, Alarm Priority e Alarm Value e gera os eventos Alarm Begin e Alarm End.</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>Adicionar alarme</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>Entradas analógicas</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>Canal de tensão %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>Adicionar à biblioteca</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>Adicionar aos arquivos do display</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>No display</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>Nenhum arquivo.</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>Os arquivos do display aparecem aqui depois da leitura da sua configuração.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>Copiar para a biblioteca</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>Seus próprios arquivos, prontos para qualquer configuração.</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>Copiar para o display</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Não foi possível remover %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>só no display, sem cópia neste computador</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Baixando o relatório de falha do dispositivo</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Enviando o relatório de falha ao servidor</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>O relatório de falha do display é maior que %1; não foi enviado.</translation>
    </message>
</context>
<context>
    <name>AudioSetup</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
</context>
<context>
    <name>BluetoothSettings</name>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Ajustes de Bluetooth</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>Iniciar pareamento</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>Salvar ajustes de Bluetooth</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>O display está procurando um dispositivo para parear</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>Escolher câmera %1</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>Câmera %1 escolhida no display</translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepção</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Cliente OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Servidor OBD2</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>Ajustes do barramento CAN</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>OBD-II - </source>
        <translation>OBD-II - </translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ATIVO</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>Ajustes do servidor OBD2</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>Exportar config. do servidor</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>Importar config. do servidor</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>As fórmulas de codificação leem o valor atual do canal como &quot;value&quot; e dão um número, escrito em big-endian na quantidade de bytes, ou um array de bytes. Exemplos: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. Uma fórmula vazia dá zero bytes.</translation>
    </message>
</context>
<context>
    <name>CanDataSets</name>
    <message>
        <source>DBC: </source>
        <translation>DBC: </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>Exportar como DBC</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Importar de DBC</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>Conjuntos de dados</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>Novo conjunto de dados</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Mensagens do conjunto de dados</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Adicionar mensagem</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Sinais</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Adicionar sinal</translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
</context>
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation>Escolha um barramento</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>Identificador inválido</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>No máximo 8 bytes de dados</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>Byte de dados inválido: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation>ID (hex)</translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation>ID (dec)</translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation>Bytes de dados (hex), ex. 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>Bytes de dados (dec), ex. 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>Enviar frame</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation>Alteração em massa de canais</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>Unidade atual</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>Alterar para unidade</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>Redefinir todos os filtros</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>Canais individuais</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Casas decimais</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>Filtro PB (Hz)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export.</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>Unid. base</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Alterar unidade</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>Filtros:</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>Redefinir casas decimais</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>A lista de canais aparece quando o catálogo de canais for carregado.</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>Use a tecla Mais ou Menos para aumentar ou diminuir os valores.</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Pressione Shift ou Ctrl+Shift para ajustes mais precisos</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Adicionar condição</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>Lógica condicional</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>Adicionar grupo de condições</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Conjuntos de condições</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Adicionar conjunto de condições</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>Entrada [Ω]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>Entrada [V]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Pontos de calibração</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>Importar tabela de cal.</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>Exportar tabela de cal.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>Redefinir para o padrão</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>Não salvo: %1 precisa de seis ou oito dígitos hexadecimais, por exemplo #ff8800</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>Enumerações padrão</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumerações do usuário</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>O display não tem nenhum.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>Não salvo: %1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>Não salvo: %1 não está no formato aceito</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>Display encontrado, conectando</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>Número de série %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
</context>
<context>
    <name>CountersSetup</name>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Adicionar contador</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>Exportar conjunto de dados CAN Tx como DBC</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>Exportar conjunto de dados CAN Rx como DBC</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>Importar conjunto de dados CAN Tx de DBC</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>Importar conjunto de dados CAN Rx de DBC</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>Selecionar arquivo DBC</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>Arquivos DBC (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>Desenvolvedor</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>Banco de dados de canais</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>Arquivo deixado fora da configuração, o nome é longo demais:</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>A configuração não foi salva: um arquivo do dispositivo não pode ser lido:</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>Não foi possível salvar a configuração em %1</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>Falha ao exportar a tela</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>Exportação da tela concluída</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>Falha ao exportar a camada</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>Exportação da camada concluída</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>Não foi possível importar a tela</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>Não foi possível importar a camada</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>Importação da camada concluída</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>Atualização de firmware disponível: %1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>Lendo a configuração do dispositivo...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>Gravando a configuração no dispositivo...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>Enviando o relatório de falha...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>Falha ao ler a configuração do display. %1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>Não foi possível abrir a configuração %1: seus arquivos não puderam ser salvos neste computador</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>Ajustes do dispositivo gravados no display</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>Não foi possível gravar os ajustes do dispositivo</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>Configuração salva em %1</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>%n fonte não utilizada removida</numerusform>
            <numerusform>%n fontes não utilizadas removidas</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>Não foi possível remover estas fontes: %1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>o arquivo de depuração do display</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>Falha ao gravar a configuração no display. %1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Não há configuração para gravar</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>A configuração não foi salva: %1 é maior do que um display aceita (%2 MiB).</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>A configuração não foi salva: com seus arquivos, ela é maior do que um display aceita (%1 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>Não foi possível abrir %1: o arquivo não pode ser lido.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>Não foi possível abrir %1: não é um arquivo de configuração ou foi alterado depois de salvo.</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>Não foi possível abrir %1: descompactado, ele ocupa mais do que um display comporta (%2 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>Não foi possível abrir %1: %2 dentro dele é maior do que um display aceita (%3 MiB).</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>Não foi possível abrir %1: a configuração contida nele não pode ser lida.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lendo %1...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Verificando %1...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>Armazenando os arquivos de %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>%1 não foi aberto: outro arquivo ainda está sendo aberto.</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>Aguarde até que o arquivo em abertura esteja aberto e tente novamente.</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 não foi importado: descompactado, ele ocupa mais do que um display comporta (%2 MiB).</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 não foi importado: %2 dentro dele é maior do que um display aceita (%3 MiB).</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>%1 não foi aberto: a configuração ainda está sendo lida do display.</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>nenhuma configuração está aberta</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>o ecrã não está na configuração</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>a camada não está na configuração</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>Não foi possível abrir %1: o arquivo termina antes do fim, falta uma parte.</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>%1 não foi importado: o arquivo termina antes do fim, falta uma parte.</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1 não foi aberto</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>A configuração lida do display não foi aberta</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>Os ajustes do dispositivo lidos do display não foram abertos</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>Não foi possível gravar as preferências de canais no display: não é possível ler %1</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>O display não o aceitou (%1); nada foi feito.</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>Não foi possível salvar a configuração</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>A pergunta sobre salvar a configuração foi retirada: essa configuração foi substituída ou fechada nesse meio-tempo.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>A configuração será gravada quando os arquivos em verificação forem armazenados ou recusados.</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>Nada foi gravado: outra configuração foi aberta enquanto os arquivos eram verificados.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Ajustes do dispositivo</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>Conecte um display para ajustar seu fuso horário.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>O display está bloqueado.</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>O display não está bloqueado.</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Bloquear dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>Os ajustes do display aparecem aqui depois de lidos do display.</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>Alterações não salvas: o display mantém os ajustes anteriores até que sejam salvas.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>Funções de teste</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>Testes de áudio</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>Alto-falante esquerdo</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>Alto-falante direito</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>Controle de música</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>Conecte um display para executar seus testes.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>Gerado no display</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>O display não aceitou o evento</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>O display não aceitou o evento: %1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Imagens (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>Controle de brilho</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>Fontes (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>Remover fontes não utilizadas</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>Editor de camadas</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>Arquivos de camada Tavrel (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nova camada</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>Excluir camada</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Duplicar camada</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>Cópia de </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>Mídia (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>Editor de sobreposições</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Nova sobreposição</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Adicionar config. de sobreposição</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>Editor de telas</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Nova tela</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>Visualizar no dispositivo</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>Arquivos de tela Tavrel (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] Editar telas estáticas</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>Tempos de arrancada</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>Time slip</translation>
    </message>
    <message>
        <source>0 - 60 ft</source>
        <translation>0 - 60 ft</translation>
    </message>
    <message>
        <source>60 ft</source>
        <translation>60 ft</translation>
    </message>
    <message>
        <source>60 ft speed</source>
        <translation>Velocidade 60 ft</translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation>330 ft</translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation>Velocidade 330 ft</translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation>1/8 de milha</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>Velocidade 1/8 de milha</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 de milha</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>Velocidade 1/4 de milha</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>Associações de enum.</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>Adicionar associação</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>Escolher uma imagem de firmware</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>Imagens de firmware (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>Firmware do display</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>Nenhum display conectado</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>Firmware suportado</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 e suas atualizações</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>Atualização baixada</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1, mais recente que o do display</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Nenhuma ainda</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>Instalar de arquivo...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>Aguardando o display instalar o firmware...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>Config. de alarme (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>Tabela de calibração (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>Grupo de registro (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>Arquivos de expressão matemática (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>Arquivos de grupo de expressões (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>Grupo de entradas virtuais (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>Frame LIN (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>Arquivos de config. OBD2 (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>Arquivos de serviço OBD2 (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>Arquivos de config. de servidor OBD2 (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>Arquivos de config. de telemetria (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>Arquivos de config. de pista (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>Arquivos de conjunto de dados CAN Tx Tavrel (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>Arquivos de conjunto de dados CAN Rx Tavrel (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>Tabela (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>Entradas de frequência</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>Canal de frequência %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>Centralizar pivô</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>Centralizar pivô horiz.</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>Centralizar pivô vert.</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>Pivô ½ px à esquerda</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>Pivô ½ px à direita</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>Pivô ½ px para cima</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>Pivô ½ px para baixo</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>Redefinir tamanho</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Ajustar à grade</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>Menu do indicador</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Novo indicador</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>Menu do pivô</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>Menu do tamanho</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>Controle deslizante de teste</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>a documentação</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
</context>
<context>
    <name>ImuConfig</name>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>Filtro do acelerômetro (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Filtro do giroscópio (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>Calibração de zero: com o veículo parado e nivelado, o display considera as leituras atuais como zero.</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>Calibrar zero</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>Calibração de zero enviada ao display</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Acelerômetro</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Giroscópio</translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation>Cronometragem de voltas</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>Importar arquivo de pista</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>Arquivos de pista (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>Exportar arquivo de pista</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>Selecione abaixo o arquivo a usar na inicialização e marque &quot;Inicial&quot;.</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Arquivos de pista</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>Nenhum arquivo de pista. Os arquivos de pista do display aparecem aqui depois de lê-lo, ou importe um.</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>Observação: arquivos visíveis só após ler o dispositivo</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>Local desconhecido</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(inicial)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>Selecione uma pista para ver o recorde.</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>O arquivo não contém nenhum recorde de pista legível.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>Lat. (°)</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>Long. (°)</translation>
    </message>
    <message>
        <source>Best Lap Time</source>
        <translation>Melhor volta</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>Setor #</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Não foi possível remover %1.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>só no display, sem cópia neste computador</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Adicionar frame</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>Exportar frame</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>Importar frame</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Sinais</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Adicionar sinal</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>Deslocamento de bit</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>Live Plots</source>
        <translation>Gráficos ao vivo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Canais de dados</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>há mais de uma hora</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Bloquear dispositivo</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>O código não pode ficar vazio</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>Confirme o código</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>Os códigos não coincidem</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>Digite o código de bloqueio:</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>Digite um novo código de bloqueio:</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>Confirme o código de bloqueio:</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>Se este código for perdido, será necessária uma restauração de fábrica para recuperar o acesso.</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>Registro de dados</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Exportar grupo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Condições de início</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Condições de parada</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Canais registrados</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>Adicionar todos os canais ao vivo a</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Eventos registrados</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1 já é registrado neste grupo</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>Tamanho desconhecido</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>Não foi possível obter os logs disponíveis</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falha no download: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>Todos os logs excluídos</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>Não foi possível excluir os logs</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>Log excluído</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>Não foi possível excluir o log</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>Logs disponíveis</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>Usados %1 de %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>Informações de armazenamento indisponíveis</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>Finalizar o log atual</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>Não foi possível atualizar os logs</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>Atualizar logs</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>Excluir todos os logs do dispositivo</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>Ver no navegador</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Baixar log</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>Selecione uma pasta de download</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>Não foi possível iniciar o download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>Não foi possível cancelar o download</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>Download cancelado</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>Excluir log do dispositivo</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Selecionar pasta de download</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>Pasta de download atualizada</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>Pasta selecionada inválida</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>Seleção de pasta cancelada</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>Excluir todos os logs</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>Excluir todos os logs do display? Isso não pode ser desfeito.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>Excluir log</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>Excluir o log %1 do display? Isso não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <translation>Abrir arquivo de configuração</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Salvar arquivo de configuração</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>Salvar arquivo de configuração como</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>Fechar configuração</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Ler do dispositivo</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>Gravar no dispositivo [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>Dispositivo bloqueado!</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>Config. sincronizada</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>Config. não sincronizada</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>Erro ao carregar a página</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>Dados ao vivo (%1 Hz)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Ler novamente</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>Abrir config.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>Fechar config.</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>Ler do display</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>Gravar no display</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>Preferências de canais</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Configuração Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Ajustes de Bluetooth</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ajustes do dispositivo</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenciais de telemetria</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Modo de conexão</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>Bloquear dispositivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>Mostrar dados ao vivo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canais do usuário</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>Eventos do usuário</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumerações do usuário</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Associações de enum.</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>Entradas/Saídas</translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation>Console RS232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Entradas de frequência</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>Entradas analógicas</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entradas virtuais</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>Shift lights</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro de dados</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>Lógica condicional</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>Lógica de interruptores</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Canais persistentes</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>Controle PID</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>Configuração de pistas</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>Cronometragem de voltas</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>Tempos de arrancada</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>Fusão de velocidade</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelas</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Hodômetro</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>Comunicação por voz</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Chat de texto</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>Editor de telas</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>Editor de camadas</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>Editor de sobreposições</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Controle de brilho</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>Funções de teste</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>Gráficos ao vivo</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>Enviar relatório de falha</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>Baixar arquivo de debug</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>Folhas de dados</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation>Somente localhost</translation>
    </message>
    <message>
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>LIN</source>
        <translation>LIN</translation>
    </message>
</context>
<context>
    <name>MathExpressionEditor</name>
    <message>
        <source>Input Count</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivada</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>Saída do compilador [%1]:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uma</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Duas</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation>Documentação da linguagem de expressões</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Salvar grupo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expressões</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Adicionar expressão</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>Salvar expressão</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>Importar expressão</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>Nova expressão</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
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
        <source>Changed %1 to %2: %3</source>
        <translation>%1 alterado para %2: %3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>%1 recusado, mantido %2: %3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1 é um número inteiro</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1 tem no máximo %2 casas decimais</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1 é um número: dígitos, um sinal, %2 e um expoente (e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>Ajustes do cliente OBD2</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>Exportar config. OBD2</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>Importar config. OBD2</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>Taxa de consulta</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>Taxa de resposta</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Adicionar serviço</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>Exportar serviço</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Importar serviço</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>Código de resposta</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PIDs deste serviço</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Adicionar PID</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (desativado)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor atual</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>Configuração do serviço</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>PIDs suportados</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>Nenhum PID informado como suportado ainda (aguardando resposta do veículo...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>O estilo não foi salvo</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>Hodômetro</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>Nova leitura (km)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>Hodômetro atual: %1 km</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>Desafio de redefinição: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>Aumentar a leitura não exige código. Para reduzi-la, informe o desafio de redefinição ao suporte da Tavrel, que responde com um código de uso único de seis letras.</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>Seis letras</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>Abrir arquivo de configuração</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>Arquivos de configuração Tavrel (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>Visualizar sobre</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Valor de teste</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>Controle PID</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Adicionar controlador</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Feed-forward</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Ganho P</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Ganho I</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Ganho D</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>Ganho AW</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>Canais persistentes</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Adicionar canal</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>Preferências de canais</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>As preferências de canais (unidades, casas decimais, filtros passa-baixa e exportação) pertencem a esta instalação ou a um display, não a uma configuração. Configurações e logs de dados sempre guardam os valores na unidade base de cada canal, para que possam ser compartilhados entre usuários que preferem outras unidades.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Gravar no dispositivo</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Ler do dispositivo</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salvar em arquivo</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>Carregar de arquivo</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>Carregar preferências Tavrel</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>Arquivo de preferências Tavrel (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>As configurações mais recentes não foram salvas: %1. Libere espaço e saia novamente para mantê-las, ou saia novamente para sair sem elas.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>Histórico de versões inválido</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>Salvar arquivo de configuração</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>Arquivos de configuração Tavrel (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=a mais alta, 10=a mais baixa)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(Abortar a passada se a velocidade cair abaixo deste limiar)</translation>
    </message>
    <message>
        <source>1%</source>
        <translation>1%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>11 Bit</source>
        <translation>11 bits</translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation>29 bits</translation>
    </message>
    <message>
        <source>99%</source>
        <translation>99%</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>Ganho AW</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>Limite negativo AW</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>Saída AW</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>Limite positivo AW</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>Limiar de patinagem acel. (m/s²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Acelerômetro</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>Filtro do acelerômetro (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Acessório</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>Evento de reconhecimento</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>Atuar como alto-falante Bluetooth (A2DP Sink)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>Atuar como gerenciador de rede</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>Ativo em alto</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>Ativo dentro da faixa</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>Ativo em baixo</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>Ativo fora da faixa</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>Ativo quando</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>Adicionar mapa ângulo-valor</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>Adicionar faixa de cor</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>Adicionar conjunto de condições</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>Adicionar controlador</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Adicionar enumeração</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>Adicionar expressão</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Adicionar frame</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Adicionar entrada</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Adicionar camada</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Adicionar linha</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>Adicionar mensagem</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>Adicionar gatilho de mensagem</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>Adicionar config. de sobreposição</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>Adicionar PID</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Adicionar mensagem rápida</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>Adicionar serviço</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>Adicionar sinal</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Adicionar status</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Adicionar tabela</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Adicionar pista</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Adicionar valor</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>Adicionar vértice</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Adicionar zona</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>Sempre falso</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>Sempre verdadeiro</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>And</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ângulo (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>Mapa ângulo-valor</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>Anexar valor do canal</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>Condições de armação</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>Associações</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>Reconhecimento automático</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>Duração do reconhecimento auto. (s)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>Apagar automaticamente logs antigos para abrir espaço para novos</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>Tela anterior</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>Cor da barra</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>Brilho base</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>Agrupar solicitações de PID</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>Taxa de transmissão (bps)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>Bit inicial</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>Brilho %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>Controle de brilho</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>Modo de brilho</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Tabela de brilho</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>Endereço de escuta de broadcast (hex)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>Prioridade de transmissão:</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>Grupos de barramento</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>Resumo do barramento</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>Por distância</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Por tempo</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>Quantidade de bytes</translation>
    </message>
    <message>
        <source>CAN 1</source>
        <translation>CAN 1</translation>
    </message>
    <message>
        <source>CAN 2</source>
        <translation>CAN 2</translation>
    </message>
    <message>
        <source>CAN 3</source>
        <translation>CAN 3</translation>
    </message>
    <message>
        <source>CAN 4</source>
        <translation>CAN 4</translation>
    </message>
    <message>
        <source>CAN ID</source>
        <translation>ID CAN</translation>
    </message>
    <message>
        <source>CAN ID Mask</source>
        <translation>Máscara de ID CAN</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Pontos de calibração</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>Barramentos CAN</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Células</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>Incrementos de canal</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>Tipo de canal</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>Tipo de checksum</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>Limitar ao máximo</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>Limitar ao mínimo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>Canal de cor</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>Faixas de cor</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Tipo de cor</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>Degradê de cor</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>Eixo das colunas</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>Canal do eixo das colunas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condição</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>Condição se torna verdadeira</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>Grupos de condições</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>Conjuntos de condições</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>Tipos de condições</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condições</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>Gravação da configuração</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>Valores de canal constantes</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>Canal de controle</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Modo de controle</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>Imagem circular recortada</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>Imagem recortada</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>Canais personalizados</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>Linha personalizada</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>Ganho D</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>Limite negativo D</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>Saída D</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>Limite positivo D</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>Nome do sinal DBC</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>Unidades DBC</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>Modo de dados</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>Conjunto de dados</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>Mensagens do conjunto de dados</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>Casas dec.</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Casas decimais</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>Fórmula de decodificação</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>Modo de decodificação</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Decremento</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>Local padrão</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>Excluir gatilho</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivada</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>Modo de derivada</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>Derivada do erro</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>Derivada da medição</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>Modo de detecção</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>Raio de detecção (m)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Mostrador</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Canal digital</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>Desativar canal</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>Desativar entrada</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>Valor de saída desativado</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>Exibição máx.</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>Exibição mín.</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome exibido</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>Não definir local</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>Config. de cronometragem de arrancada</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>Velocidade de tração (kph)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>Ativar terminação do barramento</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>Ativar barramento LIN</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>Ativar fusão de velocidade</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>Ativar comunicação de texto</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>Ativar comunicação por voz</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>Ativado quando</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>Fórmula de codificação</translation>
    </message>
    <message>
        <source>End A</source>
        <translation>Extremidade A</translation>
    </message>
    <message>
        <source>End B</source>
        <translation>Extremidade B</translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation>Ordem dos bytes</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Aprimorado</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>Associações de enum.</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>Nome da enumeração</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>Enumeração</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>Texto da enumeração</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>Canal de erro</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>Evento de avaliação</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expressões</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>Pull-up externo (Ω)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>Saída FF</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>DE motriz</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>Velocidade DE (kph)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>DD motriz</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>Velocidade DD (kph)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fator</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>Canais rápidos</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>Piscar rápido</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>Taxa Tx rápida</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>Detecção de falhas</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>Feed-forward</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>Seleção de arquivo na inicialização</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>Filtro (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>Comprimento do filtro</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>Tempo de filtro (ms)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>Linha de chegada</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>Mensagem fixa</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Piscar</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>Piscar: tempo aceso (ms)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Float32</source>
        <translation>Float32</translation>
    </message>
    <message>
        <source>Float64</source>
        <translation>Float64</translation>
    </message>
    <message>
        <source>Follow Channel</source>
        <translation>Seguir canal</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>Seguir condição</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>Forçar renderização em primeiro plano</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>Condição forçada</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>Valor forçado</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>Canal de frequência</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>Entradas de frequência</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>Do canal</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Dianteira esquerda</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Dianteira direita</translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation>Velocidade GPS (kph)</translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation>Tipo de indicador</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marchas</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>Gerar canais de distância de volta &amp; corrida a partir do canal de velocidade</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>Temporizadores genéricos</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Maior que</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Maior ou igual</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>Filtro do giroscópio (%)</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Giroscópio</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation>Tem MUXor</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>Ocultar após (s)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>Evento para ocultar</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>Cor alta</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>Entrada alta</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Limiar alto</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>Limiar alto [V]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>Limiar alto</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>Alin. horiz.</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histerese</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>Distância de histerese (m)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>Tempo de histerese (s)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>Ganho I</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>Limite negativo I</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>Saída I</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>Limite positivo I</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>Comprimento do ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nome da imagem</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>Inercial</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Entrada 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Entrada 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Entrada 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Entrada 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>Canal de entrada</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>Número de entradas</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>Valor de entrada</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>Entrada [Hz]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Inteiro</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>Zerar integral quando</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>Sensor interno de pneu</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpolar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>Ajuste do filtro de Kalman</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>Canal de distância da volta</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>Config. de cronometragem de voltas</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>Ativar cronometragem de voltas</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>Lat. (°)</translation>
    </message>
    <message>
        <source>Lat A (°)</source>
        <translation>Lat. A (°)</translation>
    </message>
    <message>
        <source>Lat B (°)</source>
        <translation>Lat. B (°)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>Grupo de camadas</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Led 0</source>
        <translation>LED 0</translation>
    </message>
    <message>
        <source>Led 1</source>
        <translation>LED 1</translation>
    </message>
    <message>
        <source>Led 10</source>
        <translation>LED 10</translation>
    </message>
    <message>
        <source>Led 11</source>
        <translation>LED 11</translation>
    </message>
    <message>
        <source>Led 12</source>
        <translation>LED 12</translation>
    </message>
    <message>
        <source>Led 13</source>
        <translation>LED 13</translation>
    </message>
    <message>
        <source>Led 14</source>
        <translation>LED 14</translation>
    </message>
    <message>
        <source>Led 15</source>
        <translation>LED 15</translation>
    </message>
    <message>
        <source>Led 2</source>
        <translation>LED 2</translation>
    </message>
    <message>
        <source>Led 3</source>
        <translation>LED 3</translation>
    </message>
    <message>
        <source>Led 4</source>
        <translation>LED 4</translation>
    </message>
    <message>
        <source>Led 5</source>
        <translation>LED 5</translation>
    </message>
    <message>
        <source>Led 6</source>
        <translation>LED 6</translation>
    </message>
    <message>
        <source>Led 7</source>
        <translation>LED 7</translation>
    </message>
    <message>
        <source>Led 8</source>
        <translation>LED 8</translation>
    </message>
    <message>
        <source>Led 9</source>
        <translation>LED 9</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>Comprimento (bytes)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>Prefixo do nome do arquivo de log</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>Canais registrados</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>Eventos registrados</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro de dados</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Lógica</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>Atraso lógica desligada (ms)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>Atraso lógica ligada (ms)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>Canal de saída lógica</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>Long. (°)</translation>
    </message>
    <message>
        <source>Long A (°)</source>
        <translation>Long. A (°)</translation>
    </message>
    <message>
        <source>Long B (°)</source>
        <translation>Long. B (°)</translation>
    </message>
    <message>
        <source>Longitudinal Accel (m/s²)</source>
        <translation>Acel. longitudinal (m/s²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>Cor baixa</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>Entrada baixa</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>Limiar baixo</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>Limiar baixo [V]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>Limiar baixo</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>Frequência passa-baixa (Hz)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>Frequência passa-baixa forçada (Hz)</translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation>Multiplexação</translation>
    </message>
    <message>
        <source>MUXed</source>
        <translation>MUXed</translation>
    </message>
    <message>
        <source>MUXor</source>
        <translation>MUXor</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapeamento</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>Tipo de mapeamento</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>Grupos de cálculo</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>Máx. 64 canais rápidos</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>Máx. 64 canais lentos</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>Ângulo máx. (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>Cor máx.</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>Tempo máx.</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valor máx.</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>Canal da mensagem</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>Tamanho da fonte da mensagem</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>Gatilhos de mensagem</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>Tipo de mensagem</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>Fim da faixa média</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>Início da faixa média</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>Cor média</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>Ângulo mín. (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>Cor mín.</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Valor mín.</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>Imagem múltipla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>Novo indicador</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nova camada</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>Nova sobreposição</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>Nova tela</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>Evento de próxima camada</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>Próxima tela</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>Nor</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>Cor normal</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>Cliente OBD2</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>Servidor OBD2</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>Hodômetro</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>Tempo apagado (ms)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>Na alteração</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>Por condição</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>Evento ao entrar</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>Por evento</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>Evento ao sair</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>Evento ao expirar</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>Evento de saída lógica falsa</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>Evento de saída lógica verdadeira</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>No tempo máx.</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>Ao iniciar o temporizador</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>Ao parar o temporizador</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>Opacidade (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>Canal de saída</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>Limite negativo de saída</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>Deslocamento de saída</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>Limite positivo de saída</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>Fator de saída</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>Canal de status de saída</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>Valor de saída</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Sobreposições</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>Ganho P</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>Limite negativo P</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>Saída P</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>Limite positivo P</translation>
    </message>
    <message>
        <source>PID (0-63)</source>
        <translation>PID (0-63)</translation>
    </message>
    <message>
        <source>PID (hex)</source>
        <translation>PID (hex)</translation>
    </message>
    <message>
        <source>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (Disabled)}</source>
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (desativado)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>Descoberta de PIDs</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>Respostas de PID</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>Largura do PID (bytes)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>PIDs deste serviço</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase-senha</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Tamanho do padrão</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Pausar registro</translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation>Período (ms)</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>Canais persistentes</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>Controladores PID</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>Taxa de arfagem (deg/s)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>Pivô X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>Pivô Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>Entrada de ligação</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>Evento de camada anterior</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>Tela anterior</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>String do produto</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>Pull-up</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>Condição do PTT</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Mensagens rápidas</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>TE motriz</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>Velocidade TE (kph)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>TD motriz</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>Velocidade TD (kph)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>Endereço RX final (hex)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>Endereço RX inicial (hex)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>Histerese da faixa</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Traseira esquerda</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Traseira direita</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepção</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>Atualizar tela</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>Tempo de bloqueio de repetição (s)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>Intervalo de solicitação (ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>Condição de zeragem</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>Zerar a partir de canal</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>Condição de zeragem a partir de canal</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>Evento de zeragem a partir de canal</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>Modo de zeragem a partir de canal</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Zerar temporizador</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Valor de zeragem</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>Evento de zeragem do valor</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>Modo de zeragem do valor</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistência</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>Eixo das linhas</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>Canal do eixo das linhas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation>Canal de saturação máx.</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>Canal de saturação mín.</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>Linha de setor</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Setores</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>Evento de seleção da próxima pista</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>Evento de seleção da pista anterior</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Selecionar região</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>Endereço de escuta do servidor (hex)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>Endereço de resposta do servidor (hex)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>Hosts de serviço (avançado)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>ID do serviço (hex)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>Acionar LED 0</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>Acionar LED 1</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>Acionar LED 10</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>Acionar LED 11</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>Acionar LED 12</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>Acionar LED 13</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>Acionar LED 14</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>Acionar LED 15</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>Acionar LED 2</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>Acionar LED 3</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>Acionar LED 4</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>Acionar LED 5</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>Acionar LED 6</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>Acionar LED 7</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>Acionar LED 8</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>Acionar LED 9</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>Canal de setpoint</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>Definir tela</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>Definir tela estática</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>Opacidade da sombra (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Cálculo de troca</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Padrão de troca</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nome curto</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>Evento para mostrar</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>Mostrar no evento</translation>
    </message>
    <message>
        <source>Sigma Ba (m/s²)</source>
        <translation>Sigma Ba (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Bg (rad/s)</source>
        <translation>Sigma Bg (rad/s)</translation>
    </message>
    <message>
        <source>Sigma CAN (kph)</source>
        <translation>Sigma CAN (kph)</translation>
    </message>
    <message>
        <source>Sigma GPS (kph)</source>
        <translation>Sigma GPS (kph)</translation>
    </message>
    <message>
        <source>Sigma Theta (rad)</source>
        <translation>Sigma Theta (rad)</translation>
    </message>
    <message>
        <source>Sigma V (kph)</source>
        <translation>Sigma V (kph)</translation>
    </message>
    <message>
        <source>Sigma Vert (m/s²)</source>
        <translation>Sigma vert. (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Wheel (kph)</source>
        <translation>Sigma roda (kph)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>Ponto médio do sinal (V)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Sinais</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Com sinal</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>Cor única</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>Valor único</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>Limiar de patinagem (kph)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>Canais lentos</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>Piscar lento</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>Taxa Tx lenta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>Canal de velocidade</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>Queda de velocidade (km/h):</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>Config. de fusão de velocidade</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>Entrada de velocidade (km/h)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Tela de abertura</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>Ângulo inicial (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>Condição de início</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>Condições de início</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Linha de largada</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>Iniciar registro</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Iniciar temporizador</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>Tela inicial</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>Arquivo de inicialização</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>Seleção de pista na inicialização</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>Telas estáticas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>Canal de status</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>Textos de status</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>Condição de parada</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>Condições de parada</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>Parar temporizador</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>Caminho do subnome</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>Varredura (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>Ângulo de varredura (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interruptores</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Resumo do sistema</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>Endereço TX (hex)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>Canais de tabela</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelas</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>Receptor de telemetria</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>Host do receptor de telemetria</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenciais de telemetria</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>Emissor de telemetria</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>Host do emissor de telemetria</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>Valor de teste</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>Valor de teste máx.</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>Valor de teste mín.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>Comunicação de texto</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>Host do servidor de texto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>Temporizador 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>Temporizador 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>Temporizador 3</translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation>Temporizador 4</translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation>Temporizador 5</translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation>Temporizador 6</translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation>Temporizador 7</translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation>Temporizador 8</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>Transmitir eventos</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>Evento de disparo</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Tipo de disparo</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>Evento de zeragem do parcial 1</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>Evento de zeragem do parcial 2</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>Evento de zeragem do parcial 3</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>Evento de zeragem do parcial 4</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Não especificada</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Usar local padrão</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canais do usuário</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>Enumerações do usuário</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>Validar certificado SSL</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>Canal de valor</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>Condição de zeragem do valor</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>String do valor</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>Sensor na tampa da válvula</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>Nome da variável</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Nome do veículo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>Alin. vert.</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>Acel. vertical (m/s²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vértices</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entradas virtuais</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>Visível ao passar o mouse</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>Comunicação por voz</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>Host do servidor de voz</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>Entradas de tensão</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>Tensão de referência [V]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>Alerta máx.</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>Alerta mín.</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>Quando o valor do canal de controle é 0, usa-se o brilho baixo; qualquer outro valor usa o brilho alto.</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>Quando o valor do canal de controle está entre 0 e 100, ele age como nível de brilho; valores fora dessa faixa são limitados a ela.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posição X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posição Y</translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation>Orientação de guinada (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Posição Z</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|Nova entrada}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|Canal desconhecido}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|Canal desconhecido}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|Canal desconhecido}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(Gatilho não configurado)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(vazio)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|Conjunto de dados CAN}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|Grupo de condições}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|Grupo de registro}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|Grupo de cálculo}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|Nova condição}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|Novo grupo}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|Nova camada}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|Nova sobreposição}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|Nova tela}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|Nova tabela}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} ms)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|Pista}{unless:enabled: (desativada)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|Zona}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(vazio)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>{rangeStart} a {rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>requer de 2 a 16 letras, dígitos, espaços, sublinhados ou hifens</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>requer de 8 a 63 caracteres sem espaços</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>requer uma letra ou sublinhado seguido de letras, dígitos e sublinhados</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>aceita apenas letras, dígitos, sublinhados e hifens</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>Tamanho fonte valor</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinhar embaixo</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>Alinhar HCenter</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>Alinhar HNone</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinhar em cima</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>Alinhar VCenter</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>Alinhar VNone</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>Anti-horário</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>Seleção automática por GPS</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>Seleção automática pelo local</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>Taxa de bits 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>Taxa de bits 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>Taxa de bits 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>Taxa de bits 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>Taxa de bits 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>Dados comprimidos</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>Criar arquivo novo</translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation>Baixo esquerda</translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation>Baixo direita</translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation>Modo de brilho duplo</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>Modo de brilho dinâmico</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>Lógica de eventos desligada</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>Externo desligado</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>Taxa rápida 1 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>Taxa rápida 10 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>Taxa rápida 2 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>Taxa rápida 25 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>Taxa rápida 5 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>Taxa rápida 50 Hz</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>Maior ou igual a</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>Alto 15 V</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>Menor ou igual a</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>Registro 10 Hz</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>Registro 100 Hz</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>Registro 1000 Hz</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>Registro 2000 Hz</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>Registro 50 Hz</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>Registro 500 Hz</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>Baixo 5 V</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>Nenhum indicador</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>Sem histerese</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>Não linear</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation>Periódico 10 Hz</translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation>Periódico 100 Hz</translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation>Periódico 1000 Hz</translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation>Periódico 50 Hz</translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation>Periódico 500 Hz</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Dados brutos</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>Decodificação serial NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>Decodificação serial desligada</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>Decodificação serial console bruto</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>Modo de brilho único</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>Taxa lenta 1 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>Taxa lenta 10 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>Taxa lenta 2 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>Taxa lenta 5 Hz</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>Linha de largada e chegada</translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation>Cima esquerda</translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation>Cima direita</translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation>Usar arquivo específico</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k interno</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|Serviço 0x{hex:serviceId}}{unless:enabled: (desativado)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>Exportar camada</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>Exportar tela</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>Importar camada</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>Importar tela</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>Exportar camada...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>Exportar tela...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>Importar camada...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>Importar tela...</translation>
    </message>
</context>
<context>
    <name>SerialBusView</name>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>Serial Bus Settings</source>
        <translation>Ajustes do barramento serial</translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation>Console RS232</translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>Seguindo</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>Digite um comando e pressione Enter...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>Assistente NMEA / PAIR</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  ou  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>Enviar NMEA</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>Shift lights</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>Escolha uma cor</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>Cálculo de troca</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marchas</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>1%</source>
        <translation>1%</translation>
    </message>
    <message>
        <source>99%</source>
        <translation>99%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>Padrão de troca</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>Tamanho do padrão</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Piscar</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>Tabela de brilho</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>Fusão de velocidade</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>Executar</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>Lógica de interruptores</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>Adicionar interruptor</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>Tabelas</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Adicionar tabela</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>Credenciais de telemetria</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>Salvar ajustes de telemetria</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Emissor</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>Banda bruta</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>Banda comprimida</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>Taxa de compressão</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>Conexão de voz</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>Voz transmitindo</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>Voz recebendo</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>Erro de voz</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>Conexão de texto</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>Erro de texto</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Emissor</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>Emissor mestre</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>Receptor mestre</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>Chat de texto</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>Mensagens rápidas</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>Adicionar mensagem rápida</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>Enviar agora</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>Últimas mensagens</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>Mensagem rápida enviada</translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>Adicionar temporizador</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>não foi escolhido nenhum ficheiro</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>Não foi possível exportar o ficheiro de pista %1 para %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>Escolher posição da pista</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>Escolher extremidade A</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>Escolher extremidade B</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>Escolher vértice</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>Clique no mapa para posicionar; Esc cancela.</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>Arraste uma extremidade de linha ou um vértice para movê-lo; arraste o mapa para explorar.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>Centralizar na pista</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>Configuração de pistas</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>Importar linhas do mapa da pista (geoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>Arquivos GeoJSON (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Adicionar pista</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>Exportar pista</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>Importar pista</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>Nova pista</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Setores</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Adicionar linha</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>Linha de largada</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>Setor %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>Adicionar zona</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>Uma zona precisa de pelo menos 3 vértices</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vértices</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>Pesquisar eventos</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>Pesquisar canais</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>Janela (ms)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Limpar dados registrados</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Salvar log</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>Salvar visível</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>Ler log</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>Não foi possível ler o log de dados</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>Ler log de dados</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>Salvar log de dados</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Arquivo de log de dados (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>Salvar log de dados visível</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>Ajustes do gráfico</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>O display não pode usar 1 valor desta página. %1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>O display não pode usar %1 valores desta página. %2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>Próxima beta</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>Problemas conhecidos</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
</context>
<context>
    <name>TvStyleEditor</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation>Redefinir (reinicie o software após clicar)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>Configurar eixos</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>Eixo das colunas (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>Eixo das linhas (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Células</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>Não foi gerado nenhum ponto de quebra: Início, Passo e Máximo têm de ser números e o Passo tem de ser maior do que 0.</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>Não foi gerado nenhum ponto de quebra: o Máximo (%1) é inferior ao Início (%2).</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>Foram pedidos %1 pontos de quebra, mas um eixo tem no máximo %2: o eixo termina em %3 em vez de %4.</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>Configurar eixos</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>Carregar configuração da tabela</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>Salvar configuração da tabela</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>Ocultar vista 3D</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>Mostrar vista 3D</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>Eixos não configurados</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>A tabela ainda não tem células. &quot;Configurar eixos&quot; define suas linhas e colunas.</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Célula %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>Adicionar canais</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Remover o canal</translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation>Ajustes do gráfico</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>Remover o canal</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>Avisos e erros</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Nenhum aviso ou erro registrado</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>A configuração tem alterações que não foram salvas em um arquivo nem gravadas no display. Salvá-las primeiro?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>Eventos do usuário</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>Canais do usuário</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Adicionar evento</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Adicionar canal</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Novo canal</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>Enumerações do usuário</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>Importar de DBC</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>Adicionar enumeração</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>Nova enumeração</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>Adicionar valor</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>Entradas virtuais</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Exportar grupo</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Importar grupo</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>Adicionar entrada</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>Comunicação por voz</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>PTT ligado</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>PTT desligado</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>Alternar PTT</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>PTT ligado</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>PTT desligado</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>PTT alternado</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Configuração Wi-Fi</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>O display deve ser reiniciado depois de gravar uma alteração de Wi-Fi para que ela tenha efeito.</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>Salvar ajustes de Wi-Fi</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>Display detectado no endereço</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>Baixando o banco de dados de canais...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>Lendo a lista de arquivos do dispositivo...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>Baixando arquivo %1 de %2</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>Baixando a configuração...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>Dispositivo bloqueado</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>Dispositivo desbloqueado</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>Falha ao zerar o hodômetro</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>Hodômetro zerado</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>Falha ao zerar o hodômetro - código inválido</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>Mensagem CAN recebida no dispositivo</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>Mensagem CAN enviada no dispositivo</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>Não foi possível abrir: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>Enviando o firmware ao dispositivo...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>Firmware recusado pelo dispositivo. Não é permitido instalar a mesma versão.</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>Falha na comunicação com o dispositivo</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>Não foi possível ler o banco de dados de canais do display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>Não foi possível ler a lista de arquivos do display: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>Não foi possível salvar neste computador o arquivo %1 do display</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>Não foi possível ler o arquivo %1 do display: %2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>Não foi possível ler a configuração do display: %1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>Falha ao bloquear</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>Falha ao desbloquear - código inválido</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>Falha ao desbloquear</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>O display não enviou seu arquivo %1</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>O display não está conectado</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>Não há configuração para gravar</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>O display não removeu %1: %2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>O display não aceitou a configuração: %1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>Mantido no display, sem cópia utilizável aqui: %1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>Não foi possível ler o arquivo %1 (%2 de %3) neste computador</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>Não foi possível enviar o arquivo %1 (%2 de %3) ao display: %4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>Não foi possível receber a mensagem CAN no ecrã</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>Não foi possível enviar a mensagem CAN no ecrã</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>Não foi possível enviar a linha no ecrã</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>Não foi possível mostrar a vista no ecrã</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>Não foi possível carregar o firmware no ecrã</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>não há configurações para gravar</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>Não foi possível definir o fuso horário no display (%1); ele mantém o seu.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>Mantido no display, não lido aqui: %1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>Mantido no display, alterado lá desde que foi lido: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>O ficheiro %1 do display não foi lido: tem %2, mais do que uma transferência comporta (%3).</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>O ficheiro %1 (%2 de %3) não foi enviado: tem %4; o display só aceita ficheiros com menos de %5</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>o seu nome não termina em nenhum de %1</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>não contém nenhum registo de pista legível</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>não é uma imagem %1 legível</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>não é um tipo de letra legível</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>não está no formato %1</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>está truncado: contém %1 bytes, mas o seu próprio cabeçalho indica %2</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>está truncado: termina após %1 bytes, antes do fim que o seu formato marca</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>é uma imagem %1 danificada</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>não contém nenhum filme</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>seus dados %1 levariam muito mais tempo para decodificar do que uma imagem do seu tamanho pode precisar</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>os seus dados de fonte levariam muito mais tempo a ler do que uma fonte do seu tamanho pode precisar</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>Não foi possível adicionar %1: %2.</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>Não foi possível importar o ficheiro de pista %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>Não foi possível copiar %1 para a biblioteca: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>Não foi possível copiar %1 para os arquivos do display: %2.</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>Verificando %1 (%2 de %3)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>não foi possível lê-lo: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>não foi possível lê-lo</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>O ficheiro %1 foi recusado: %2.</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>os arquivos do display foram substituídos enquanto ele era verificado</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>a biblioteca foi esvaziada enquanto ele era verificado</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>tem %1; o display só aceita ficheiros com menos de %2</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>Uma caixa de diálogo</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 foi fechada: a configuração para a qual foi aberta foi substituída por outra.</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 foi fechada: a configuração para a qual foi aberta foi fechada.</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
</context>
</TS>
