<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>알람은 우선순위 순서로 평가됩니다. 알람은 확인 이벤트가 발생하거나 자동 확인 시간이 지날 때까지 활성 상태로 유지됩니다. 디스플레이는 채널 Alarm Message, Alarm Priority, Alarm Value를 유지하고 이벤트 Alarm Begin과 Alarm End를 발생시킵니다.</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>알람 추가</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>아날로그 입력</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>전압 채널 %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>라이브러리에 추가</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>디스플레이 파일에 추가</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>디스플레이에 있음</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>디스플레이 구성을 읽으면 디스플레이의 파일이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>라이브러리로 복사</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>어떤 구성에서도 쓸 수 있는 내 파일입니다.</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>디스플레이로 복사</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>디스플레이에만 있음, 이 컴퓨터에 사본 없음</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>장치에서 충돌 보고서 다운로드 중</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>서버로 충돌 보고서 업로드 중</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>디스플레이의 충돌 보고서가 %1보다 커서 전송하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>AudioSetup</name>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
</context>
<context>
    <name>BluetoothSettings</name>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Bluetooth 설정</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>페어링 시작</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>Bluetooth 설정 저장</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>디스플레이가 페어링할 장치를 찾고 있습니다</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>카메라 입력 %1 선택</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>디스플레이에서 카메라 입력 %1을(를) 선택했습니다</translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation>모니터</translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>수신</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>송신</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>OBD2 클라이언트</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>OBD2 서버</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>CAN 버스 설정</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANOpen</translation>
    </message>
    <message>
        <source>OBD-II - </source>
        <translation>OBD-II - </translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>OBD2 서버 설정</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>서버 구성 내보내기</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>서버 구성 가져오기</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>인코딩 수식은 채널의 현재 값을 &quot;value&quot;로 읽어 하나의 숫자(바이트 수에 맞춰 빅 엔디언으로 기록됨) 또는 바이트 배열을 돌려줍니다. 예: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. 빈 수식은 0바이트로 응답합니다.</translation>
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
        <translation>지우기</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>DBC로 내보내기</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>DBC에서 가져오기</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>데이터 세트</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>새 데이터 세트</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>데이터 세트 메시지</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>메시지 추가</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>신호</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>신호 추가</translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
        <translation>바이트 %1</translation>
    </message>
</context>
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation>버스 선택</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>잘못된 식별자</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>데이터는 최대 8바이트</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>잘못된 데이터 바이트: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16진</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation>ID (16진)</translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation>ID (10진)</translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation>데이터 바이트 (16진), 예: 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>데이터 바이트 (10진), 예: 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>프레임 보내기</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation>채널 일괄 변경</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>현재 단위</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>변경할 단위</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>모든 필터를 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>개별 채널</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>소수 자릿수</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>LP 필터 (Hz)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>기본 단위</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>단위 변경</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>필터:</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>소수 자릿수 재설정</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>필터 지우기</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>채널 카탈로그가 로드되면 채널 목록이 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>플러스 또는 마이너스 키로 값을 늘리거나 줄입니다.</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>더 정밀하게 조정하려면 Shift 또는 Ctrl+Shift 키를 누르세요</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>조건 추가</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>조건 로직</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>조건 그룹 추가</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>조건 세트</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>조건 세트 추가</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>입력 [Ω]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>입력 [V]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>보정 포인트</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>보정 테이블 가져오기</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>보정 테이블 내보내기</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>기본값으로 설정</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>저장되지 않음: %1에는 16진수 6자리 또는 8자리가 필요합니다(예: #ff8800)</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>표준 열거형</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>사용자 열거형</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>항목 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>디스플레이에 없습니다.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>저장되지 않음: %1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>저장되지 않음: %1의 형식이 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>디스플레이 발견, 연결 중</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>일련번호 %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>펌웨어 %1</translation>
    </message>
</context>
<context>
    <name>CountersSetup</name>
    <message>
        <source>Counters</source>
        <translation>카운터</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>카운터 추가</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>CAN Tx 데이터 세트를 DBC로 내보내기</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>CAN Rx 데이터 세트를 DBC로 내보내기</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>DBC에서 CAN Tx 데이터 세트 가져오기</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>DBC에서 CAN Rx 데이터 세트 가져오기</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>DBC 파일 선택</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>DBC 파일 (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>개발자</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>채널 데이터베이스</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>이름이 너무 길어 구성에서 제외된 파일:</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>구성이 저장되지 않았습니다. 장치 파일을 읽을 수 없습니다:</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>구성을 %1에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>화면 내보내기 실패</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>화면 내보내기 완료</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>레이어 내보내기 실패</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>레이어 내보내기 완료</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>화면을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>레이어를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>레이어 가져오기 완료</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>펌웨어 업데이트 있음: %1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>장치에서 구성을 읽는 중...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>장치에 구성을 쓰는 중...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>충돌 보고서 업로드 중...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>디스플레이에서 구성을 읽지 못했습니다. %1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>구성 %1을(를) 열 수 없습니다: 해당 파일을 이 컴퓨터에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>장치 설정을 디스플레이에 썼습니다</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>장치 설정을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>구성을 %1에 저장했습니다</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>사용하지 않는 글꼴 %n개를 제거했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>다음 글꼴을 제거할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>디스플레이의 디버그 파일</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>디스플레이에 구성을 쓰지 못했습니다. %1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>쓸 구성이 없습니다</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>구성을 저장하지 않았습니다: %1이(가) 디스플레이가 받을 수 있는 크기(%2 MiB)보다 큽니다.</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>구성을 저장하지 않았습니다: 파일을 포함하면 디스플레이가 받을 수 있는 크기(%1 MiB)보다 큽니다.</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>%1을(를) 열 수 없습니다: 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>%1을(를) 열 수 없습니다: 구성 파일이 아니거나 저장한 뒤 변경되었습니다.</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1을(를) 열 수 없습니다: 압축을 풀면 디스플레이가 담을 수 있는 크기(%2 MiB)를 넘습니다.</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1을(를) 열 수 없습니다: 그 안의 %2이(가) 디스플레이가 받을 수 있는 크기(%3 MiB)보다 큽니다.</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>%1을(를) 열 수 없습니다: 그 안의 구성을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 읽는 중...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 확인 중...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>%1의 파일 저장 중...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>%1을(를) 열지 않았습니다: 다른 파일을 아직 여는 중입니다.</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>여는 중인 파일이 열릴 때까지 기다린 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1을(를) 가져오지 않았습니다: 압축을 풀면 디스플레이가 담을 수 있는 크기(%2 MiB)를 넘습니다.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1을(를) 가져오지 않았습니다: 그 안의 %2이(가) 디스플레이가 받을 수 있는 크기(%3 MiB)보다 큽니다.</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>%1을(를) 열지 않았습니다: 디스플레이에서 구성을 아직 읽는 중입니다.</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>열려 있는 구성이 없습니다</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>화면이 구성에 없습니다</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>레이어가 구성에 없습니다</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>%1을(를) 열 수 없습니다: 파일이 일찍 끝나 일부가 없습니다.</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>%1을(를) 가져오지 않았습니다: 파일이 일찍 끝나 일부가 없습니다.</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1을(를) 열지 않았습니다</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>디스플레이에서 읽은 구성을 열지 않았습니다</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>디스플레이에서 읽은 장치 설정을 열지 않았습니다</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>채널 환경설정을 디스플레이에 쓸 수 없습니다: %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>디스플레이가 받아들이지 않았습니다(%1). 아무것도 하지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>구성을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>구성을 저장할지 묻는 질문이 철회되었습니다: 그 사이에 해당 구성이 교체되었거나 닫혔습니다.</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>%1을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>확인 중인 파일이 저장되거나 거부되면 구성이 기록됩니다.</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>기록된 내용이 없습니다: 파일을 확인하는 동안 다른 구성이 열렸습니다.</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>시간대를 설정하려면 디스플레이를 연결하세요.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>디스플레이가 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>디스플레이가 잠겨 있지 않습니다.</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>장치 잠금 해제</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>장치 잠금</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>디스플레이에서 읽으면 디스플레이 설정이 여기에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>저장되지 않은 변경 사항: 저장할 때까지 디스플레이는 이전 설정을 유지합니다.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>테스트 기능</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>오디오 테스트</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>왼쪽 스피커</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>오른쪽 스피커</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>차임</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>음악 제어</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>재생 / 일시 정지</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>테스트를 실행하려면 디스플레이를 연결하세요.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>보내는 중...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>디스플레이에서 발생함</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>디스플레이가 이벤트를 받지 않았습니다</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>디스플레이가 이벤트를 받지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>이미지 (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>밝기 제어</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>글꼴 (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>사용하지 않는 글꼴 제거</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>레이어 편집기</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>Tavrel 레이어 파일 (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>새 레이어</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>레이어 삭제</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>레이어 복제</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>사본 - </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>미디어 (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>내비게이션</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>오버레이 편집기</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>새 오버레이</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>오버레이 구성 추가</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>화면 편집기</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>새 화면</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>장치에서 미리 보기</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>Tavrel 화면 파일 (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] 정적 화면 편집</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>드래그 레이스 타이밍</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>타임 슬립</translation>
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
        <translation>60 ft 속도</translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation>330 ft</translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation>330 ft 속도</translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation>1/8 마일</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>1/8 마일 속도</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 마일</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>1/4 마일 속도</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>열거형 연결</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>연결 추가</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>펌웨어 이미지 선택</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>펌웨어 이미지 (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>디스플레이 펌웨어</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>연결된 디스플레이 없음</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>지원 펌웨어</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 및 해당 업데이트</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>다운로드한 업데이트</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1, 디스플레이보다 최신</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>아직 없음</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 설치</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>파일에서 설치...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>디스플레이가 펌웨어를 설치하기를 기다리는 중...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>알람 구성 (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>보정 테이블 (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>로깅 그룹 (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>수식 파일 (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>수식 그룹 파일 (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>가상 입력 그룹 (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>LIN 프레임 (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>OBD2 구성 파일 (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>OBD2 서비스 파일 (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>OBD2 서버 구성 파일 (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>텔레메트리 구성 파일 (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>트랙 설정 파일 (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>Tavrel CAN Tx 데이터 세트 파일 (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>Tavrel CAN Rx 데이터 세트 파일 (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>테이블 (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>주파수 입력</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>주파수 채널 %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>피벗 가운데로</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>피벗 가로 가운데로</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>피벗 세로 가운데로</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>피벗 왼쪽으로 ½ px 이동</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>피벗 오른쪽으로 ½ px 이동</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>피벗 위로 ½ px 이동</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>피벗 아래로 ½ px 이동</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>크기 재설정</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>격자에 맞춤</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>게이지 메뉴</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>새 게이지</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>피벗 메뉴</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>크기 메뉴</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>테스트 슬라이더</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>문서</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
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
        <translation>가속도계 필터 (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>자이로 필터 (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>영점 보정: 차량이 수평으로 정지한 상태에서 디스플레이가 현재 측정값을 0으로 잡습니다.</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>영점 보정</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>영점 보정을 디스플레이로 보냈습니다</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>가속도계</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>자이로스코프</translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation>랩 타이밍</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>트랙 파일 가져오기</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>트랙 파일 (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>트랙 파일 내보내기</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>시작할 때 사용할 파일을 아래에서 선택하고 &quot;시작 파일&quot;을 선택하세요.</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>트랙 파일</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>가져오기...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>트랙 파일이 없습니다. 디스플레이를 읽으면 디스플레이의 트랙 파일이 여기에 표시되며, 파일을 가져올 수도 있습니다.</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>참고: 파일은 장치를 읽은 후에만 표시됩니다</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>알 수 없는 위치</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(시작 파일)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>시작 파일</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>기록을 보려면 트랙 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>이 파일에는 읽을 수 있는 트랙 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>위도 (°)</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>경도 (°)</translation>
    </message>
    <message>
        <source>Best Lap Time</source>
        <translation>최고 랩 타임</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>섹터 #</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>디스플레이에만 있음, 이 컴퓨터에 사본 없음</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>프레임 추가</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>프레임 내보내기</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>프레임 가져오기</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>신호</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>신호 추가</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>비트 오프셋</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>리틀 엔디언</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>빅 엔디언</translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>Live Plots</source>
        <translation>라이브 플롯</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>데이터 채널</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>1시간 이상 전</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>이벤트 목록</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>장치 잠금 해제</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>장치 잠금</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>코드는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>코드를 확인하세요</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>코드가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>잠금 코드 입력:</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>새 잠금 코드 입력:</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>잠금 코드 확인:</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>이 코드를 잃어버리면 다시 접근하려면 공장 초기화가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>로깅</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>그룹 내보내기</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>시작 조건</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>중지 조건</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>로깅 채널</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>모든 채널</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>다음 속도로 모든 라이브 데이터 채널 추가</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>로깅 이벤트</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>모든 이벤트</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1은(는) 이 그룹에서 이미 로깅되고 있습니다</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>크기 알 수 없음</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>사용 가능한 로그를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>모든 로그가 삭제되었습니다</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>로그를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>로그가 삭제되었습니다</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>로그를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>사용 가능한 로그</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>사용량 %1 / %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>저장소 정보를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>현재 로그 종료</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>로그를 새로 고치지 못했습니다</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>로그 새로 고침</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>장치에서 모든 로그 삭제</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>브라우저에서 보기</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>로그 다운로드</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>다운로드 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>다운로드를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>다운로드를 취소하지 못했습니다</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>다운로드가 취소되었습니다</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>장치에서 로그 삭제</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>다운로드 폴더 선택</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>다운로드 폴더가 변경되었습니다</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>잘못된 폴더를 선택했습니다</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>폴더 선택이 취소되었습니다</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>모든 로그 삭제</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>디스플레이에서 모든 로그를 삭제할까요? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>로그 삭제</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>디스플레이에서 로그 %1을(를) 삭제할까요? 이 작업은 되돌릴 수 없습니다.</translation>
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
        <translation>구성 파일 열기</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>구성 파일 저장</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>다른 이름으로 구성 파일 저장</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>구성 닫기</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>장치에서 읽기</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>장치에 쓰기 [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>장치 잠금 해제</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>뒤로 이동</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>장치 잠김!</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>구성 동기화됨</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>구성 동기화 안 됨</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>페이지 로드 오류</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>라이브 데이터 (%1 Hz)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>다시 읽기</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>베타</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>구성 열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>구성 닫기</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>디스플레이에서 읽기</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>디스플레이에 쓰기</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>채널 환경설정</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Bluetooth 설정</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>텔레메트리 자격 증명</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>연결 모드</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>장치 잠금 해제</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>장치 잠금</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>라이브 데이터 표시</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>사용자 채널</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>사용자 이벤트</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>사용자 열거형</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>열거형 연결</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>입력/출력</translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation>RS232 콘솔</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>주파수 입력</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>아날로그 입력</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>가상 입력</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>시프트 라이트</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>로깅</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>카운터</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>조건 로직</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>스위치 로직</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>영구 채널</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>PID 제어</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>트랙 설정</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>랩 타이밍</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>드래그 레이스 타이밍</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>속도 융합</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>주행 거리계</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>텔레메트리</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>음성 통신</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>텍스트 채팅</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>화면 편집기</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>레이어 편집기</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>오버레이 편집기</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>내비게이션</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>밝기 제어</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>테스트 기능</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>라이브 플롯</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>충돌 보고서 업로드</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>디버그 파일 다운로드</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>데이터시트</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>온라인 도움말</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation>localhost 전용</translation>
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
        <translation>입력 개수</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>미분</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>컴파일러 출력 [%1]:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>One</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation>수식 언어 문서</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>그룹 저장</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>수식 추가</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>수식 저장</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>수식 가져오기</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>새 수식</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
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
        <source>Changed %1 to %2: %3</source>
        <translation>%1을(를) %2(으)로 변경함: %3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>%1을(를) 거부하고 %2을(를) 유지함: %3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1은(는) 정수입니다</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1의 소수 자릿수는 최대 %2자리입니다</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1은(는) 숫자입니다: 숫자, 부호, %2, 지수(e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>OBD2 클라이언트 설정</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>OBD2 구성 내보내기</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>OBD2 구성 가져오기</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>폴링 속도</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>응답 속도</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>서비스 추가</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>서비스 내보내기</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>서비스 가져오기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>응답 코드</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>이 서비스의 PID</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>PID 추가</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (비활성)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>현재 값</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>서비스 구성</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>지원 PID</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>아직 지원된다고 보고된 PID가 없습니다 (차량 응답 대기 중...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>스타일을 저장하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>주행 거리계</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>새 값 (km)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>현재 ODO: %1 km</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>재설정 챌린지: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>값을 올릴 때는 코드가 필요 없습니다. 값을 내리려면 재설정 챌린지를 Tavrel 지원팀에 전달하세요. 6자리 문자로 된 일회용 코드로 답변해 드립니다.</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>문자 6자리</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>구성 파일 열기</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>Tavrel 구성 파일 (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>미리 보기 대상</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>테스트 값</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>PID 제어</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>컨트롤러 추가</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>피드 포워드</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>P 게인</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>I 게인</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>D 게인</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>AW 게인</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>영구 채널</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>채널 추가</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>채널 환경설정</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>채널 환경설정(단위, 소수 자릿수, 저역 통과 필터, 내보내기)은 구성이 아니라 이 설치본 또는 디스플레이에 속합니다. 구성과 데이터 로그는 항상 각 채널의 기본 단위로 값을 보관하므로, 다른 단위를 선호하는 사용자끼리도 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>장치에 쓰기</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>장치에서 읽기</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>파일에서 불러오기</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>Tavrel 환경설정 불러오기</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>Tavrel 환경설정 파일 (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>최근 설정을 저장하지 못했습니다: %1. 공간을 확보한 뒤 다시 종료하면 설정이 저장되고, 그대로 다시 종료하면 저장하지 않고 종료합니다.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>잘못된 릴리스 기록</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>구성 파일 저장</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>Tavrel 구성 파일 (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=가장 높음, 10=가장 낮음)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(속도가 이 임계값 아래로 떨어지면 주행 중단)</translation>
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
        <translation>11비트</translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation>29비트</translation>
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
        <translation>AW 게인</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>AW 음의 한계</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>AW 출력</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>AW 양의 한계</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>가속 슬립 임계값 (m/s²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>가속도계</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>가속도계 필터 (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>액세서리</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>확인 이벤트</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>Bluetooth 스피커로 동작 (A2DP 싱크)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>네트워크 관리자로 동작</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>액티브 하이</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>범위 내 활성</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>액티브 로우</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>범위 밖 활성</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>활성 조건</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>각도-값 맵 추가</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>색 범위 추가</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>조건 세트 추가</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>컨트롤러 추가</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>열거형 추가</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>수식 추가</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>프레임 추가</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>이미지 추가</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>입력 추가</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>레이어 추가</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>라인 추가</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>메시지 추가</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>메시지 트리거 추가</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>오버레이 구성 추가</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>PID 추가</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>빠른 메시지 추가</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>서비스 추가</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>신호 추가</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>상태 추가</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>테이블 추가</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>트랙 추가</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>값 추가</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>꼭짓점 추가</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>구역 추가</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>항상 거짓</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>항상 참</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>항상 표시</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>아날로그</translation>
    </message>
    <message>
        <source>And</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>각도 (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>각도-값 맵</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>채널 값 덧붙이기</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>준비 조건</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>오스트레일리아</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>자동 확인</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>자동 확인 시간 (초)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>새 로그 공간을 위해 오래된 로그 자동 삭제</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>이전 화면으로 돌아가기</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>막대</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>막대 색</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>기본 밝기</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>PID 요청 일괄 전송</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>보드레이트 (bps)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>빅 엔디언</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>시작 비트</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>밝기 %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>밝기 제어</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>밝기 모드</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>밝기 테이블</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>브로드캐스트 수신 주소 (16진)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>브로드캐스트 우선순위:</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>버스 그룹</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>버스 요약</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>거리 기준</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>시간 기준</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>바이트 수</translation>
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
        <translation>CAN ID</translation>
    </message>
    <message>
        <source>CAN ID Mask</source>
        <translation>CAN ID 마스크</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANOpen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>보정 포인트</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>CAN 버스</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>셀</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>채널 증분</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>채널 유형</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>체크섬 유형</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>최댓값 제한</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>최솟값 제한</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>색상 채널</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>색 범위</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>색상 유형</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>색 페이드</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>열 축</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>열 축 채널</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>조건이 참이 될 때</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>조건 그룹</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>조건 세트</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>조건 유형</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>구성 쓰는 중</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>상수</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>고정 채널 값</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>제어 채널</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>제어 모드</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>컨트롤러</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>원형으로 자른 이미지</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>자른 이미지</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>사용자 지정 채널</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>사용자 지정 라인</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>D 게인</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>D 음의 한계</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>D 출력</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>D 양의 한계</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>DBC 신호 이름</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>DBC 단위</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>데이터 모드</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>데이터 세트</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>데이터 세트 메시지</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>데이터 유형</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>소수 자리</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>소수 자릿수</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>디코딩 수식</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>디코딩 모드</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>감소</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>기본 위치</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>트리거 삭제</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>미분</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>미분 모드</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>오차의 미분</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>측정값의 미분</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>감지 모드</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>감지 반경 (m)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>다이얼</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>디지털</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>디지털 채널</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>채널 비활성화</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>입력 비활성화</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>비활성 시 출력 값</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>표시 최댓값</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>표시 최솟값</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>위치 설정 안 함</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>드래그 타이밍 구성</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>주행 속도 (km/h)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>버스 종단 활성화</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>LIN 버스 활성화</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>속도 융합 활성화</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>텍스트 통신 활성화</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>음성 통신 활성화</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>활성 조건</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>인코딩 수식</translation>
    </message>
    <message>
        <source>End A</source>
        <translation>끝점 A</translation>
    </message>
    <message>
        <source>End B</source>
        <translation>끝점 B</translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation>엔디언</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>향상</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>열거형 연결</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>열거형 이름</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>열거형</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>열거형 텍스트</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>오류 채널</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>평가</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>평가 이벤트</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>외부 풀업 (Ω)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>FF 출력</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>앞 왼쪽 구동</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>앞 왼쪽 속도 (km/h)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>앞 오른쪽 구동</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>앞 오른쪽 속도 (km/h)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>계수</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>고속 채널</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>빠른 깜박임</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>고속 Tx 속도</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>고장 감지</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>피드 포워드</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>시작 시 파일 선택</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>필터 (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>필터 길이</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>필터 시간 (ms)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>피니시 라인</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>고정 메시지</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>깜박임: 켜짐 시간 (ms)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>상하 뒤집기</translation>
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
        <translation>채널 따르기</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>조건 따르기</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>전경 렌더링 강제</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>강제 조건</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>강제 값</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>주파수 채널</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>주파수 입력</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>원본 채널</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>앞 왼쪽</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>앞 오른쪽</translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation>GPS 속도 (km/h)</translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation>게이지 유형</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>게이지</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>기어</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>기어</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>속도 채널에서 랩 거리 및 레이스 거리 채널 생성</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>일반 타이머</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>보다 큼</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>크거나 같음</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>자이로 필터 (%)</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>자이로스코프</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation>멀티플렉서 있음</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>숨기기까지 시간 (초)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>숨기기 이벤트</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>높음 색</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>높음 입력</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>상한 임계값</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>상한 임계값 [V]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>상한 임계값</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>히스테리시스</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>히스테리시스 거리 (m)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>히스테리시스 시간 (초)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>I 게인</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>I 음의 한계</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>I 출력</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>I 양의 한계</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>ID 길이</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>이미지 이름</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>증가</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>관성</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>초깃값</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>입력 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>입력 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>입력 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>입력 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>입력 채널</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>입력 개수</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>입력 값</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>입력 [Hz]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>정수</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>적분 재설정 조건</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>타이어 내장 센서</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>보간</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>칼만 필터 튜닝</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>랩 거리 채널</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>랩 타이밍 구성</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>랩 타이밍 활성화</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>위도 (°)</translation>
    </message>
    <message>
        <source>Lat A (°)</source>
        <translation>위도 A (°)</translation>
    </message>
    <message>
        <source>Lat B (°)</source>
        <translation>위도 B (°)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>레이어 그룹</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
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
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>길이 (바이트)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>보다 작음</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>보다 작음</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>리틀 엔디언</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>로그 파일 이름 접두사</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>로깅 채널</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>로깅 이벤트</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>로거</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>로깅</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>로직</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>로직 꺼짐 지연 (ms)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>로직 켜짐 지연 (ms)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>로직 출력 채널</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>경도 (°)</translation>
    </message>
    <message>
        <source>Long A (°)</source>
        <translation>경도 A (°)</translation>
    </message>
    <message>
        <source>Long B (°)</source>
        <translation>경도 B (°)</translation>
    </message>
    <message>
        <source>Longitudinal Accel (m/s²)</source>
        <translation>종방향 가속도 (m/s²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>낮음 색</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>낮음 입력</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>하한 임계값</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>하한 임계값 [V]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>하한 임계값</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>저역 통과 주파수 (Hz)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>저역 통과 주파수 재정의 (Hz)</translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation>멀티플렉싱</translation>
    </message>
    <message>
        <source>MUXed</source>
        <translation>멀티플렉스됨</translation>
    </message>
    <message>
        <source>MUXor</source>
        <translation>멀티플렉서</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>매핑</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>매핑 유형</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>수식 그룹</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>고속 채널 최대 64개</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>저속 채널 최대 64개</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>최대 각도 (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>최대 색</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>최대 시간</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>메시지 채널</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>메시지 글꼴 크기</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>메시지 트리거</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>메시지 유형</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>중간 대역 끝</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>중간 대역 시작</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>중간 색</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>최소 각도 (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>최소 색</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>멀티 컬러</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>멀티 이미지</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>내비게이션</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>새 게이지</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>새 레이어</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>새 오버레이</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>새 화면</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>다음 레이어 이벤트</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>다음 화면</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>보통 색</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>북아메리카</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>OBD2 클라이언트</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>OBD2 서버</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>주행 거리계</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>꺼짐 시간 (ms)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>변경 시</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>조건 시</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>진입 이벤트</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>이벤트 시</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>이탈 이벤트</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>만료 이벤트</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>로직 거짓 출력 이벤트</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>로직 참 출력 이벤트</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>최대 시간 도달 시</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>타이머 시작 시</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>타이머 정지 시</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>불투명도 (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>출력 채널</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>출력 음의 한계</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>출력 오프셋</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>출력 양의 한계</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>출력 배율</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>출력 상태 채널</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>출력 값</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>오버레이</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>P 게인</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>P 음의 한계</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>P 출력</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>P 양의 한계</translation>
    </message>
    <message>
        <source>PID (0-63)</source>
        <translation>PID (0-63)</translation>
    </message>
    <message>
        <source>PID (hex)</source>
        <translation>PID (16진)</translation>
    </message>
    <message>
        <source>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (Disabled)}</source>
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (비활성)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>PID 탐색</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>PID 응답</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>PID 폭 (바이트)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>이 서비스의 PID</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>암호 문구</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>패턴 크기</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>로깅 일시 정지</translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation>주기 (ms)</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>영구</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>영구 채널</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>PID 컨트롤러</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>피치 각속도 (deg/s)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>피벗 X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>피벗 Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>전원 켜짐 입력</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>이전 레이어 이벤트</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>이전 화면</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>제품 문자열</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>게시</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>풀업</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>푸시 투 토크 조건 설정</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>빠른 메시지</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>뒤 왼쪽 구동</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>뒤 왼쪽 속도 (km/h)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>뒤 오른쪽 구동</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>뒤 오른쪽 속도 (km/h)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>RX 주소 끝 (16진)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>RX 주소 시작 (16진)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>범위 히스테리시스</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>레이트</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>뒤 왼쪽</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>뒤 오른쪽</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>수신</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>화면 새로 고침</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>반복 대기 시간 (초)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>요청 간격 (ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>재설정 조건</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>채널에서 재설정</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>채널 재설정 조건</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>채널 재설정 이벤트</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>채널 재설정 모드</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>타이머 재설정</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>재설정 값</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>값 재설정 이벤트</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>값 재설정 모드</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>저항</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>행 축</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>행 축 채널</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation>포화 최대 채널</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>포화 최소 채널</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>섹터 라인</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>다음 트랙 선택 이벤트</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>이전 트랙 선택 이벤트</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>지역 선택</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>시리얼</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>서버 수신 주소 (16진)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>서버 응답 주소 (16진)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>서비스 호스트 (고급)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>서비스 ID (16진)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>LED 0 켜기</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>LED 1 켜기</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>LED 10 켜기</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>LED 11 켜기</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>LED 12 켜기</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>LED 13 켜기</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>LED 14 켜기</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>LED 15 켜기</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>LED 2 켜기</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>LED 3 켜기</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>LED 4 켜기</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>LED 5 켜기</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>LED 6 켜기</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>LED 7 켜기</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>LED 8 켜기</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>LED 9 켜기</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>설정점 채널</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>화면 설정</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>정적 화면 설정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>그림자 불투명도 (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>시프트 계산</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>시프트 패턴</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>짧은 이름</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>표시 이벤트</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>이벤트 시 표시</translation>
    </message>
    <message>
        <source>Sigma Ba (m/s²)</source>
        <translation>시그마 Ba (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Bg (rad/s)</source>
        <translation>시그마 Bg (rad/s)</translation>
    </message>
    <message>
        <source>Sigma CAN (kph)</source>
        <translation>시그마 CAN (km/h)</translation>
    </message>
    <message>
        <source>Sigma GPS (kph)</source>
        <translation>시그마 GPS (km/h)</translation>
    </message>
    <message>
        <source>Sigma Theta (rad)</source>
        <translation>시그마 Theta (rad)</translation>
    </message>
    <message>
        <source>Sigma V (kph)</source>
        <translation>시그마 V (km/h)</translation>
    </message>
    <message>
        <source>Sigma Vert (m/s²)</source>
        <translation>시그마 Vert (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Wheel (kph)</source>
        <translation>시그마 휠 (km/h)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>신호 중간점 (V)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>신호</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>부호 있음</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>단일 값</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>슬립 게이트 (km/h)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>저속 채널</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>느린 깜박임</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>저속 Tx 속도</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>켜짐 유지</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>속도 채널</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>속도 저하 (km/h):</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>속도 융합 구성</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>속도 입력 (km/h)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>스플래시</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>시작 각도 (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>시작 조건</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>시작 조건</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>스타트 라인</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>로깅 시작</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>타이머 시작</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>시작 화면</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>시작 파일</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>시작 시 트랙 선택</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>정적 화면</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>상태 채널</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>상태 텍스트</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>중지 조건</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>중지 조건</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>타이머 정지</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>하위 이름 경로</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>스윕 (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>스윕 각도 (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>시스템 요약</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>TX 주소 (16진)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>테이블 채널</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>텔레메트리 소비자</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>텔레메트리 소비자 호스트</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>텔레메트리 자격 증명</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>텔레메트리 제공자</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>텔레메트리 제공자 호스트</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>테스트 값</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>테스트 값 최대</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>테스트 값 최소</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>텍스트 통신</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>텍스트 서버 호스트</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>타이머 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>타이머 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>타이머 3</translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation>타이머 4</translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation>타이머 5</translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation>타이머 6</translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation>타이머 7</translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation>타이머 8</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>토글</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>송신</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>이벤트 전송</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>트리거 이벤트</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>트리거 유형</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>트립 1 재설정 이벤트</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>트립 2 재설정 이벤트</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>트립 3 재설정 이벤트</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>트립 4 재설정 이벤트</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>지정되지 않음</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>기본 위치 사용</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS 사용</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>사용자 채널</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>사용자 열거형</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>SSL 인증서 검증</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>값 채널</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>값 재설정 조건</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>값 문자열</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>밸브 캡 센서</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>변수 이름</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>세로 정렬</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>수직 가속도 (m/s²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>꼭짓점</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>가상 입력</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>마우스를 올리면 표시</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>음성 통신</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>음성 서버 호스트</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>전압 입력</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>기준 전압 [V]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>경고 최대</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>경고 최소</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>제어 채널 값이 0이면 낮은 밝기를, 그 밖의 값이면 높은 밝기를 사용합니다.</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>제어 채널 값이 0에서 100 사이이면 밝기 수준으로 쓰이고, 이 범위를 벗어난 값은 범위 안으로 제한됩니다.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>순환</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 위치</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 위치</translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation>요 방향 (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z 위치</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|새 입력}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|알 수 없는 채널}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|알 수 없는 채널}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|알 수 없는 채널}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(트리거 미구성)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(비어 있음)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|CAN 데이터 세트}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|조건 그룹}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|로깅 그룹}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|수식 그룹}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|새 조건}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|새 그룹}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|새 레이어}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|새 오버레이}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|새 화면}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|새 테이블}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} ms)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|트랙}{unless:enabled: (비활성)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|구역}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(비어 있음)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>{rangeStart}~{rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>문자, 숫자, 공백, 밑줄 또는 하이픈 2~16자가 필요합니다</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>공백 없이 8~63자가 필요합니다</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>문자나 밑줄로 시작하고 그 뒤에 문자, 숫자, 밑줄이 와야 합니다</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>문자, 숫자, 밑줄, 하이픈만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>값 글꼴 크기</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>아래쪽 맞춤</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>HCenter 맞춤</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>HNone 맞춤</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>위쪽 맞춤</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>VCenter 맞춤</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>VNone 맞춤</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>반시계 방향</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>GPS로 자동 선택</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>위치로 자동 선택</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>비트레이트 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>비트레이트 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>비트레이트 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>비트레이트 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>비트레이트 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>압축 데이터</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>새 파일 만들기</translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation>이중 밝기 모드</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>동적 밝기 모드</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>이벤트 논리 꺼짐</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>외부 꺼짐</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>빠른 속도 1 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>빠른 속도 10 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>빠른 속도 2 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>빠른 속도 25 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>빠른 속도 5 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>빠른 속도 50 Hz</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>크거나 같음</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>높음 15 V</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>작거나 같음</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>기록 10 Hz</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>기록 100 Hz</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>기록 1000 Hz</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>기록 2000 Hz</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>기록 50 Hz</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>기록 500 Hz</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>낮음 5 V</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>게이지 없음</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>히스테리시스 없음</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>비선형</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>같지 않음</translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation>주기 10 Hz</translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation>주기 100 Hz</translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation>주기 1000 Hz</translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation>주기 50 Hz</translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation>주기 500 Hz</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>원시 데이터</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>직렬 디코드 NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>직렬 디코드 꺼짐</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>직렬 디코드 원시 콘솔</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>단일 밝기 모드</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>느린 속도 1 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>느린 속도 10 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>느린 속도 2 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>느린 속도 5 Hz</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>스타트 피니시 라인</translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation>특정 파일 사용</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k 내부</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|서비스 0x{hex:serviceId}}{unless:enabled: (비활성)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>레이어 내보내기</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>화면 내보내기</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>레이어 가져오기</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>화면 가져오기</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>레이어 내보내기...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>화면 내보내기...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>레이어 가져오기...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>화면 가져오기...</translation>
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
        <translation>시리얼 버스 설정</translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation>RS232 콘솔</translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>따라가는 중</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>따라가기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>명령을 입력하고 Enter를 누르세요...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>NMEA / PAIR 도우미</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  또는  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>NMEA 보내기</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>시프트 라이트</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>색을 선택하세요</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>시프트 계산</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>기어</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>기어</translation>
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
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>시프트 패턴</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>패턴 크기</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>밝기 테이블</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>속도 융합</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>실행</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>스위치 로직</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>스위치 추가</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>테이블 추가</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>텔레메트리 자격 증명</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>텔레메트리 설정 저장</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>제공자</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>소비자</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>원시 대역폭</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>압축 대역폭</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>압축률</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>음성 연결</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>음성 송신 중</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>음성 수신 중</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>음성 오류</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>텍스트 연결</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>텍스트 오류</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>텔레메트리</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>제공자</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>소비자</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>제공자 마스터</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>소비자 마스터</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>텍스트 채팅</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>빠른 메시지</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>빠른 메시지 추가</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>지금 보내기</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>최근 메시지</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>빠른 메시지를 보냈습니다</translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>타이머 추가</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>선택한 파일이 없습니다</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>트랙 파일 %1을(를) %2(으)로 내보낼 수 없습니다 (%3)</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>트랙 위치 선택</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>라인 끝점 A 선택</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>라인 끝점 B 선택</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>꼭짓점 선택</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>지도를 클릭해 위치를 지정하세요. Esc를 누르면 취소됩니다.</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>라인 끝점이나 꼭짓점을 끌어 옮기고, 지도를 끌어 둘러보세요.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>트랙을 가운데로</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>트랙 설정</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>트랙 지도에서 라인 가져오기 (GeoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>GeoJSON 파일 (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>트랙 추가</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>트랙 내보내기</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>트랙 가져오기</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>새 트랙</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>라인 추가</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>스타트 라인</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>섹터 %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>구역 추가</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>구역에는 꼭짓점이 3개 이상 필요합니다</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>꼭짓점</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>이벤트 검색</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>채널 검색</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>색 선택기</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>창 (ms)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>기록된 데이터 지우기</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>로그 저장</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>보이는 부분 저장</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>로그 읽기</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>데이터 로그를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>데이터 로그 읽기</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>데이터 로그 저장</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>데이터 로그 파일 (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>보이는 데이터 로그 저장</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>플롯 설정</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>디스플레이가 쓸 수 없는 값이 여기에 1개 있습니다. %1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>디스플레이가 쓸 수 없는 값이 여기에 %1개 있습니다. %2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>다음 베타</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>알려진 문제</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>베타</translation>
    </message>
</context>
<context>
    <name>TvStyleEditor</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation>재설정 (클릭 후 소프트웨어 다시 시작)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>축 구성</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>열 축 (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>행 축 (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>셀</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>중단점을 생성하지 않았습니다. 시작, 단계, 최대값은 숫자여야 하며 단계는 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>중단점을 생성하지 않았습니다. 최대값(%1)이 시작(%2)보다 작습니다.</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>중단점 %1개를 요청했지만 축 하나는 최대 %2개까지입니다. 축은 %4 대신 %3에서 끝납니다.</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>축 구성</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>테이블 구성 불러오기</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>테이블 구성 저장</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>3D 보기 숨기기</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>3D 보기 표시</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>축이 구성되지 않음</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>테이블에 아직 셀이 없습니다. &quot;축 구성&quot;에서 행과 열을 만드세요.</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>셀 %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>채널 추가</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>채널 제거</translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>자동 배율</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation>플롯 설정</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>채널 제거</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>경고 및 오류</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>기록된 경고나 오류가 없습니다</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>구성에 파일에 저장되지도 않고 디스플레이에 기록되지도 않은 변경 사항이 있습니다. 먼저 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>사용자 이벤트</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>사용자 채널</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>이벤트 추가</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>채널 추가</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새 이벤트</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>새 채널</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>사용자 열거형</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>DBC에서 가져오기</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>열거형 추가</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>새 열거형</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>값 추가</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>가상 입력</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>그룹 내보내기</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>입력 추가</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>음성 통신</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>푸시 투 토크 켜기</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>푸시 투 토크 끄기</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>푸시 투 토크 전환</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>푸시 투 토크를 켰습니다</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>푸시 투 토크를 껐습니다</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>푸시 투 토크를 전환했습니다</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>Wi-Fi 변경을 쓴 뒤 변경 내용을 적용하려면 디스플레이를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>Wi-Fi 설정 저장</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>디스플레이 감지됨, 주소:</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>채널 데이터베이스 다운로드 중...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>장치 파일 목록 읽는 중...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>파일 %1/%2 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>구성 다운로드 중...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>장치 잠김</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>장치 잠금 해제됨</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>주행 거리계 재설정 실패</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>주행 거리계 재설정됨</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>주행 거리계 재설정 실패 - 잘못된 코드</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>장치에서 CAN 메시지 수신</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>장치에서 CAN 메시지 송신</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>열 수 없음: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>장치에 펌웨어 업로드 중...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>장치가 펌웨어를 거부했습니다. 같은 버전은 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>장치와 통신하지 못했습니다</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>디스플레이의 채널 데이터베이스를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>디스플레이의 파일 목록을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>디스플레이의 파일 %1을(를) 이 컴퓨터에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>디스플레이의 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>디스플레이의 구성을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>잠금 실패</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>잠금 해제 실패 - 잘못된 코드</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>잠금 해제 실패</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>디스플레이가 파일 %1을(를) 보내지 않았습니다</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>디스플레이가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>쓸 구성이 없습니다</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 외 %2개</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>디스플레이가 %1을(를) 제거하지 않았습니다: %2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>디스플레이가 구성을 받지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>이 컴퓨터에 쓸 수 있는 사본이 없어 디스플레이에 남겼습니다: %1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>이 컴퓨터에서 파일 %1(%2/%3)을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>파일 %1(%2/%3)을(를) 디스플레이로 보낼 수 없습니다: %4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>디스플레이에서 CAN 메시지를 수신할 수 없습니다</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>디스플레이에서 CAN 메시지를 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>디스플레이에서 줄을 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>디스플레이에 화면을 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>디스플레이에 펌웨어를 업로드할 수 없습니다</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>쓸 설정이 없습니다</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>디스플레이의 시간대를 설정할 수 없습니다(%1). 디스플레이는 기존 시간대를 유지합니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>여기서 읽지 않아 디스플레이에 남겼습니다: %1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>읽은 뒤 디스플레이에서 바뀌어 디스플레이에 남겼습니다: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>디스플레이의 파일 %1을(를) 읽지 않았습니다: 크기가 %2로, 한 번의 전송 한도(%3)를 넘습니다.</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>파일 %1(%2/%3)을(를) 보내지 않았습니다: 크기가 %4입니다. 디스플레이는 %5 미만의 파일만 받습니다</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>이름이 %1 중 어느 것으로도 끝나지 않습니다</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>읽을 수 있는 트랙 기록이 없습니다</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>읽을 수 있는 %1 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>읽을 수 있는 글꼴이 아닙니다</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>%1 형식이 아닙니다</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>잘려 있습니다: %1바이트만 있지만 자체 헤더에는 %2바이트로 되어 있습니다</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>잘려 있습니다: %1바이트에서 끝나며 형식이 표시하는 끝에 이르지 못합니다</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>손상된 %1 이미지입니다</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>동영상이 없습니다</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>이 %1 데이터는 이 크기의 이미지에 필요한 것보다 훨씬 오래 디코딩에 걸립니다</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>이 글꼴 데이터는 이 크기의 글꼴에 필요한 시간보다 훨씬 오래 읽어야 합니다</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>%1을(를) 추가할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>트랙 파일 %1을(를) 가져올 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>%1을(를) 라이브러리로 복사할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>%1을(를) 디스플레이 파일로 복사할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>%1 확인 중 (%3개 중 %2번째)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>파일 %1이(가) 거부되었습니다: %2.</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>확인하는 동안 디스플레이 파일이 교체되었습니다</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>확인하는 동안 라이브러리가 비워졌습니다</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>크기가 %1입니다. 디스플레이는 %2 미만의 파일만 받습니다</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1이(가) 닫혔습니다: 이 대화 상자를 연 구성이 다른 구성으로 바뀌었습니다.</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1이(가) 닫혔습니다: 이 대화 상자를 연 구성이 닫혔습니다.</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>파일이 아니라 파이프입니다</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>파일이 아니라 소켓입니다</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>파일이 아니라 장치입니다</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>파일이 아닙니다</translation>
    </message>
</context>
</TS>
