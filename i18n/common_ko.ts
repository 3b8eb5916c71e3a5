<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>채널을 불러올 수 없습니다. 장치에 쓴 다음 다시 읽고 저장해 보세요.</translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>채널 데이터베이스를 모두 읽을 수 없습니다. 일부 채널, 단위 또는 환경설정이 빠져 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>받은 채널 데이터베이스가 올바르지 않습니다. 이전 채널을 유지합니다.</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>받은 채널 데이터베이스가 올바르지 않습니다. 불러온 채널이 없습니다.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>채널 환경설정을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>채널 환경설정이 올바르지 않습니다. 이전 환경설정을 유지합니다.</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>%1에서 채널 환경설정을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>알 수 없음 - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>채널 데이터베이스를 읽는 데 너무 오래 걸립니다. 채널 %2개 중 %1개를 불러왔습니다.</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>채널 데이터베이스를 읽는 데 너무 오래 걸립니다. 채널 %1개만 불러왔습니다.</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>채널 환경설정을 쓸 수 없습니다. 이전 환경설정을 유지합니다</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>채널 환경설정을 저장할 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>채널 환경설정을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>채널 환경설정을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1. 이전 채널을 유지합니다.</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1. 불러온 채널이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>디스플레이에서 채널 환경설정을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>채널 환경설정을 디스플레이에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>디스플레이가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>채널 환경설정을 디스플레이에 썼습니다</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>붙여넣을 내용이 없습니다: 클립보드가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>여기에 붙여넣을 내용이 없습니다: 클립보드에 이 목록이 받는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>붙여넣지 않았습니다: 클립보드의 내용을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>파일 %1을(를) 불러올 수 없습니다: 파일이 없거나 손상되었거나 저장된 구성의 일부가 아닙니다.</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>파일 %1은(는) 여기에 맞는 종류(%3)와 다른 종류(%2)입니다: 아무것도 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>파일 %1을(를) 읽을 수 없습니다: 아무것도 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1은(는) %2이어야 합니다</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1은(는) %2~%3이어야 합니다</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1은(는) %2 이상이어야 합니다</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1은(는) %2 이하여야 합니다</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1은(는) 정수여야 합니다</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1이(가) %2보다 작습니다</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1이(가) %2보다 큽니다</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1: 선택한 이벤트 없음</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1: 선택한 채널 없음</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1: 선택한 항목 없음</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1이(가) 두 번 이상 나열되어 있습니다</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2이(가) 두 번 이상 사용되었습니다</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1의 형식이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1이(가) 어느 항목에도 선택되어 있지 않습니다</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1이(가) 둘 이상의 항목에 선택되어 있습니다</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>표가 열 %1개와 행 %2개를 선언하지만 축 하나는 최대 %3개 셀까지이므로 처음 열 %4개와 행 %5개만 표시합니다.</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>테이블 크기를 %1 x %2(으)로 바꾸지 않았습니다: 테이블은 최대 %3열, %3행입니다.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1을(를) 읽지 않았습니다: 다른 파일을 아직 읽는 중입니다.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 읽는 중...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1을(를) 가져오지 않았습니다: 열려 있는 구성이 없습니다.</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1을(를) 가져오지 않았습니다</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1: 시작할 때 열려 있던 구성이 끝나기 전에 다른 구성으로 바뀌었습니다.</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1: 시작할 때 열려 있던 구성이 끝나기 전에 닫혔습니다.</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1: 대상이 끝나기 전에 구성에서 제거되었습니다.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1을(를) 가져오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1을(를) 전부 가져오지 못했습니다: %2. 트랙에는 그 전까지 읽은 라인이 남습니다.</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>파일에 샘플이 없습니다</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>파일이 담을 수 없는 %1개 채널을 선언합니다</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>채널 %1에 타임스탬프 %3개에 대한 값이 %2개 있습니다</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>파일 압축을 풀면 데이터 로그가 담을 수 있는 크기(%1MiB)를 넘습니다</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>파일이 손상되었거나 데이터 로그가 아닙니다</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>파일을 읽을 메모리가 부족합니다</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>디스플레이가 %1개를 넘는 채널을 보냅니다: 나머지 채널의 값은 기록되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1을(를) 읽지 않았습니다: 다른 파일을 아직 읽는 중입니다.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 읽는 중...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1을(를) 열지 않았습니다: 시작할 때 표시된 기록이 끝나기 전에 지워지거나 바뀌었습니다.</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>데이터 로그를 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>로컬 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1; 읽을 수 없어 건너뛴 줄: %2개, 첫 줄은 %3행</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>DBC 파일에서 열거형을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>DBC 파일에서 열거형을 찾을 수 없습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>DBC 파일에서 열거형 %1개를 가져왔습니다: %2 (ID %3부터)</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>메시지를 하나도 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>DBC 파일을 TX로 가져오지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>DBC 파일을 RX로 가져오지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>DBC 파일을 새 Tx 메시지 그룹으로 가져왔습니다: %1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>DBC 파일을 새 Rx 메시지 그룹으로 가져왔습니다: %1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>DBC 형식으로 내보내지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>알 수 없는 데이터 세트입니다</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>CAN Tx 데이터 세트를 DBC 형식으로 내보냈습니다: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>CAN Tx 데이터 세트를 DBC 형식으로 내보내지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>CAN Rx 데이터 세트를 DBC 형식으로 내보냈습니다: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>CAN Rx 데이터 세트를 DBC 형식으로 내보내지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>CAN 데이터 세트만 내보낼 수 있습니다</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>DBC 파일을 가져오지 못했습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>DBC 파일을 가져오지 못했습니다: 파일을 지정하지 않았습니다</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>가져올 목록을 알 수 없습니다</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>파일이 DBC 파일의 최대 크기보다 큽니다 (%1 MiB)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>파일을 끝까지 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1에 쓸 수 없습니다(%2)</translation>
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
        <translation>디스플레이가 %1초 안에 로그 목록을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>디스플레이의 웹 페이지</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>디스플레이의 로그 목록을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>디스플레이의 로그 목록을 읽을 수 없습니다: 이 애플리케이션이 아는 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>연결된 디스플레이 없음</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>로컬 다운로드 경로가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>잘못된 로그 이름</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>다운로드가 이미 진행 중입니다</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>대상 폴더를 만들 수 없습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>대상 파일을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>다운로드 불완전: %2바이트 중 %1바이트 수신</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>다운로드한 로그가 목록의 해시와 일치하지 않습니다</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>설정을 저장할 수 없습니다 (%1). 설정 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>폴더 %1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>폴더 %1에 쓸 수 없습니다 (%2)</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>표면을 그리지 않습니다. 표의 셀이 %1 x %2개로, 표면에 표시할 수 있는 %3개보다 많습니다.</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>지도 타일 없음</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>구역</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser could be started to show %1 (%2).</source>
        <translation>%1(%2)을(를) 표시할 웹 브라우저를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>피처에 지오메트리가 없습니다</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>라인에 속성이 없습니다</translation>
    </message>
</context>
</TS>
