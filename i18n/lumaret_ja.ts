<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>アラームは優先度の順に評価されます。アラームは、確認イベントが発生するか自動確認時間が経過するまでアクティブのままです。ディスプレイはチャンネル Alarm Message、Alarm Priority、Alarm Value を保持し、イベント Alarm Begin と Alarm End を発生させます。</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>アラームを追加</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>アナログ入力</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>電圧チャンネル %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>ライブラリに追加</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>ディスプレイのファイルに追加</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>ディスプレイ上</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>ファイルがありません。</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>ディスプレイの構成を読み込むと、ここにディスプレイのファイルが表示されます。</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>ライブラリにコピー</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>どの構成でも使える自分のファイル。</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>ディスプレイにコピー</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>ディスプレイにのみあり、このコンピューターにコピーはありません</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>デバイスからクラッシュレポートをダウンロード中</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ダウンロード失敗</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>クラッシュレポートをサーバーにアップロード中</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>アップロード失敗</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>ディスプレイのクラッシュレポートが %1 を超えているため、送信しませんでした。</translation>
    </message>
</context>
<context>
    <name>AudioSetup</name>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
</context>
<context>
    <name>BluetoothSettings</name>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Bluetooth 設定</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>ペアリング開始</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>Bluetooth 設定を保存</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>ディスプレイがペアリングするデバイスを探しています</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>カメラ入力 %1 を選択</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>ディスプレイでカメラ入力 %1 を選択しました</translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>OBD2 クライアント</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>OBD2 サーバー</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16 進数</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>CAN バス設定</translation>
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
        <translation>有効</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>OBD2 サーバー設定</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>サーバー設定をエクスポート</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>サーバー設定をインポート</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>エンコード式はチャンネルの現在値を &quot;value&quot; として読み、1 つの数値(バイト数に合わせてビッグエンディアンで書き込まれる)またはバイト配列を返します。例: value、value * 10、int(value)、[value, 0xFF]、value &gt; 50 ? 0x01 : 0x00。空の式は 0 バイトを返します。</translation>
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
        <translation>クリア</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>DBC としてエクスポート</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>DBC からインポート</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>データセット</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>新しいデータセット</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>データセットのメッセージ</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>メッセージを追加</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>シグナル</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>シグナルを追加</translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
        <translation>バイト %1</translation>
    </message>
</context>
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation>バスを選択</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>無効な ID</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>データは最大 8 バイト</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>無効なデータバイト: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16 進</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation>ID (16 進)</translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation>ID (10 進)</translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation>データバイト (16 進)、例: 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>データバイト (10 進)、例: 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>フレームを送信</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation>チャンネル一括変更</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>現在の単位</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>変更後の単位</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>すべてのフィルターを既定に戻す</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>個別チャンネル</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>小数点以下桁数</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>LP フィルター (Hz)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書出し</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>基本単位</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>単位を変更</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>小数点以下桁数をリセット</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>チャンネルカタログの読み込み後にチャンネル一覧が表示されます。</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>プラスまたはマイナスキーで値を増減します。</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Shift または Ctrl+Shift キーでより細かく調整できます</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>条件を追加</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>条件ロジック</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>条件グループを追加</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>条件セット</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>条件セットを追加</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>入力 [Ω]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>入力 [V]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>校正ポイント</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>校正テーブルをインポート</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>校正テーブルをエクスポート</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>既定に戻す</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>保存されていません: %1 には 16 進数 6 桁または 8 桁が必要です (例: #ff8800)</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>標準列挙型</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>ユーザー列挙型</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>ディスプレイにはありません。</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>保存されていません: %1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>保存されていません: %1 の形式が正しくありません</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>ディスプレイを検出、接続中</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>シリアル番号 %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>ファームウェア %1</translation>
    </message>
</context>
<context>
    <name>CountersSetup</name>
    <message>
        <source>Counters</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>カウンターを追加</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>CAN Tx データセットを DBC としてエクスポート</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>CAN Rx データセットを DBC としてエクスポート</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>DBC から CAN Tx データセットをインポート</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>DBC から CAN Rx データセットをインポート</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>DBC ファイルを選択</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>DBC ファイル (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>チャンネルデータベース</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>名前が長すぎるため、ファイルを構成から除外しました:</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>構成は保存されませんでした。デバイスファイルを読み込めません:</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>構成を %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>画面のエクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>画面のエクスポートが完了しました</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>レイヤーのエクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>レイヤーのエクスポートが完了しました</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>画面のインポートに失敗しました</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>レイヤーのインポートに失敗しました</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>レイヤーのインポートが完了しました</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>ファームウェアの更新があります: %1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>デバイスから構成を読み込み中...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>デバイスに構成を書き込み中...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>クラッシュレポートをアップロード中...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>ディスプレイからの構成の読み込みに失敗しました。%1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>構成 %1 を開けませんでした: そのファイルをこのコンピューターに保存できませんでした</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>デバイス設定をディスプレイに書き込みました</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>デバイス設定を書き込めませんでした</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>構成を %1 に保存しました</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>未使用のフォントを %n 個削除しました</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>次のフォントを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>ディスプレイのデバッグファイル</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>ディスプレイへの構成の書き込みに失敗しました。%1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>書き込む構成がありません</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>構成を保存しませんでした: %1 はディスプレイが受け付けるサイズ (%2 MiB) を超えています。</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>構成を保存しませんでした: ファイルを含めるとディスプレイが受け付けるサイズ (%1 MiB) を超えます。</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>%1 を開けませんでした: ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>%1 を開けませんでした: 構成ファイルではないか、保存後に変更されています。</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 を開けませんでした: 展開するとディスプレイに収まるサイズ (%2 MiB) を超えます。</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 を開けませんでした: 中の %2 はディスプレイが受け付けるサイズ (%3 MiB) を超えています。</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>%1 を開けませんでした: 中の構成を読み取れません。</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 を読み込み中...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 を確認中...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>%1 のファイルを保存中...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>%1 を開きませんでした: 別のファイルをまだ開いています。</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>開いているファイルが開き終わるまで待ってから、もう一度試してください。</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>%1 をインポートしませんでした: 展開するとディスプレイに収まるサイズ (%2 MiB) を超えます。</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>%1 をインポートしませんでした: 中の %2 はディスプレイが受け付けるサイズ (%3 MiB) を超えています。</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>%1 を開きませんでした: ディスプレイから構成をまだ読み込んでいます。</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>構成が開かれていません</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>画面が構成に含まれていません</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>レイヤーが構成に含まれていません</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>%1 を開けませんでした: ファイルが途中で終わっており、一部が欠けています。</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>%1 はインポートされませんでした: ファイルが途中で終わっており、一部が欠けています。</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>%1 を開きませんでした</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>ディスプレイから読み込んだ構成を開きませんでした</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>ディスプレイから読み込んだデバイス設定を開きませんでした</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>チャンネル設定をディスプレイに書き込めませんでした: %1 を読み取れません</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>ディスプレイが受け付けませんでした (%1)。何も行われていません。</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>構成を保存できませんでした</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>構成を保存するかどうかの質問は取り下げられました: その構成はその間に置き換えられたか閉じられました。</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>%1 を開けませんでした: %2。</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>確認中のファイルが保存または拒否されると、設定が書き込まれます。</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>何も書き込まれませんでした: ファイルの確認中に別の設定が開かれました。</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>タイムゾーンを設定するにはディスプレイを接続してください。</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>ディスプレイはロックされています。</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>ディスプレイはロックされていません。</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>デバイスのロック解除</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>デバイスをロック</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>ディスプレイから読み込むと、ここにディスプレイの設定が表示されます。</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>未保存の変更があります。保存するまでディスプレイは以前の設定のままです。</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>テスト機能</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>オーディオテスト</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>左スピーカー</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>右スピーカー</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>チャイム</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>音楽コントロール</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>テストを実行するにはディスプレイを接続してください。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>ディスプレイで発生しました</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>ディスプレイがイベントを受け付けませんでした</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>ディスプレイがイベントを受け付けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>画像 (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>輝度制御</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>フォント (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>未使用のフォントを削除</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>レイヤーエディター</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>Tavrel レイヤーファイル (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新しいレイヤー</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>レイヤーを削除</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>レイヤーを複製</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>コピー - </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>メディア (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>オーバーレイエディター</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>新しいオーバーレイ</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>オーバーレイ設定を追加</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>画面エディター</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>新しい画面</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>デバイスでプレビュー</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>Tavrel 画面ファイル (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] 静的画面を編集</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>ドラッグレースタイミング</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>タイムスリップ</translation>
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
        <translation>60 ft 速度</translation>
    </message>
    <message>
        <source>330 ft</source>
        <translation>330 ft</translation>
    </message>
    <message>
        <source>330 ft speed</source>
        <translation>330 ft 速度</translation>
    </message>
    <message>
        <source>1/8 mile</source>
        <translation>1/8 マイル</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>1/8 マイル速度</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 マイル</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>1/4 マイル速度</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>列挙型の関連付け</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>関連付けを追加</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>ファームウェアイメージを選択</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>ファームウェアイメージ (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>ディスプレイのファームウェア</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>ディスプレイが接続されていません</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>対応ファームウェア</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 とその更新</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>ダウンロード済みの更新</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1 (ディスプレイより新しい)</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 をインストール</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>更新をインストール</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>ファイルからインストール...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>ディスプレイがファームウェアをインストールするのを待っています...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>アラーム設定 (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>校正テーブル (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>ロギンググループ (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>数式ファイル (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>数式グループファイル (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>仮想入力グループ (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>LIN フレーム (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>OBD2 設定ファイル (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>OBD2 サービスファイル (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>OBD2 サーバー設定ファイル (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>テレメトリー設定ファイル (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>トラック設定ファイル (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>Tavrel CAN Tx データセットファイル (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>Tavrel CAN Rx データセットファイル (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>テーブル (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>周波数入力</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>周波数チャンネル %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>ピボットを中央に</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>ピボットを水平中央に</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>ピボットを垂直中央に</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>ピボットを左へ ½ px 移動</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>ピボットを右へ ½ px 移動</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>ピボットを上へ ½ px 移動</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>ピボットを下へ ½ px 移動</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>サイズをリセット</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>グリッドにスナップ</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>ゲージメニュー</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>新しいゲージ</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>ピボットメニュー</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>サイズメニュー</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>テストスライダー</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>ドキュメント</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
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
        <translation>加速度センサーフィルター (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>ジャイロフィルター (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>ゼロ校正: 車両を水平に停止させた状態で、ディスプレイが現在の測定値をゼロとして取り込みます。</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>ゼロ校正</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>ゼロ校正をディスプレイに送信しました</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>加速度センサー</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>ジャイロスコープ</translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation>ラップタイミング</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>トラックファイルをインポート</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>トラックファイル (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>トラックファイルをエクスポート</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>起動時に使うファイルを下で選び、「起動ファイル」にチェックを入れてください。</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>トラックファイル</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>トラックファイルがありません。ディスプレイを読み込むとそのトラックファイルがここに表示されます。ファイルをインポートすることもできます。</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>注: ファイルはデバイスを読み込んだ後にのみ表示されます</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>不明な場所</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(起動ファイル)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>起動ファイル</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>トラックファイルを選ぶと記録を表示します。</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>このファイルには読み取れるトラック記録がありません。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>緯度 (°)</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>経度 (°)</translation>
    </message>
    <message>
        <source>Best Lap Time</source>
        <translation>ベストラップタイム</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>セクター #</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>ディスプレイにのみあり、このコンピューターにコピーはありません</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>フレームを追加</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>フレームをエクスポート</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>フレームをインポート</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>シグナル</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>シグナルを追加</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>ビットオフセット</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>リトルエンディアン</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>ビッグエンディアン</translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>Live Plots</source>
        <translation>ライブプロット</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>データチャンネル</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>1 時間以上前</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>イベント一覧</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>デバイスのロック解除</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>デバイスをロック</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>コードを入力してください</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>コードを確認してください</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>コードが一致しません</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>ロックコードを入力:</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>新しいロックコードを入力:</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>ロックコードの確認:</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>このコードを紛失すると、アクセスを回復するには工場出荷時リセットが必要になります。</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>ロギング</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>グループをエクスポート</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>グループをインポート</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>開始条件</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>停止条件</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>記録するチャンネル</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>すべてのチャンネル</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>全ライブデータチャンネルを次のレートで追加</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>記録するイベント</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1 はこのグループで既に記録されています</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>サイズ不明</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>ログ一覧を取得できませんでした</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロード失敗: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>すべてのログを削除しました</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>ログを削除できませんでした</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>ログを削除しました</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>ログを削除できませんでした</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>利用可能なログ</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>使用量 %1 / %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>ストレージ情報を取得できません</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>現在のログを終了</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>ログを更新できませんでした</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>ログを更新</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>デバイスからすべてのログを削除</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>ブラウザーで表示</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>ログをダウンロード</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>ダウンロードフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>ダウンロードを開始できませんでした</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>ダウンロードをキャンセルできませんでした</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>ダウンロードをキャンセルしました</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>デバイスからログを削除</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>ダウンロードフォルダーを選択</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>ダウンロードフォルダーを更新しました</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>無効なフォルダーが選択されました</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>フォルダーの選択をキャンセルしました</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>すべてのログを削除</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>ディスプレイからすべてのログを削除しますか? この操作は元に戻せません。</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>ログを削除</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>ディスプレイからログ %1 を削除しますか? この操作は元に戻せません。</translation>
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
        <translation>構成ファイルを開く</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>構成ファイルを保存</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>構成ファイルに名前を付けて保存</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>構成を閉じる</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>デバイスから読み込み</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>デバイスに書き込み [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>デバイスのロック解除</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>ロック中!</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>構成同期済み</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>構成未同期</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>ページの読み込みエラー</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>ライブデータ (%1 Hz)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>ベータ</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>構成を開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>構成を閉じる</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>ディスプレイから読み込み</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>ディスプレイに書き込み</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>チャンネル設定</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Wi-Fi 設定</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Bluetooth 設定</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>テレメトリー認証情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>接続モード</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>デバイスのロック解除</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>デバイスをロック</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>ライブデータを表示</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>ユーザーチャンネル</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>ユーザーイベント</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>ユーザー列挙型</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>列挙型の関連付け</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>入出力</translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation>RS232 コンソール</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>周波数入力</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>アナログ入力</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>仮想入力</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>シフトライト</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>ロギング</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>条件ロジック</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>スイッチロジック</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>永続チャンネル</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>PID 制御</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>トラック設定</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>ラップタイミング</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>ドラッグレースタイミング</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>スピードフュージョン</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>オドメーター</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>テレメトリー</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>ボイス通信</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>テキストチャット</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>画面エディター</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>レイヤーエディター</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>オーバーレイエディター</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>輝度制御</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>テスト機能</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>ライブプロット</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>クラッシュレポート送信</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>デバッグファイル取得</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>データシート</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation>localhost のみ</translation>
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
        <translation>入力数</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>微分</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>式</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>コンパイラー出力 [%1]:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>式言語のドキュメント</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>グループを保存</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>グループをインポート</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>式</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>式を追加</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>式を保存</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>式をインポート</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>新しい式</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1 は %2 から %3 の範囲にしてください</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1 は %2 以上にしてください</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1 は %2 以下にしてください</translation>
    </message>
    <message>
        <source>Changed %1 to %2: %3</source>
        <translation>%1 を %2 に変更しました: %3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>%1 は受け付けず、%2 のままにしました: %3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1 は整数です</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1 の小数点以下は最大 %2 桁です</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1 は数値です: 数字、符号、%2、指数 (e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>OBD2 クライアント設定</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>OBD2 設定をエクスポート</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>OBD2 設定をインポート</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>応答レート</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>サービスを追加</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>サービスをエクスポート</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>サービスをインポート</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>応答コード</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>このサービスの PID</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>PID を追加</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (無効)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>サービス設定</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>対応 PID</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>対応として報告された PID はまだありません (車両の応答を待っています...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>スタイルを保存できませんでした</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>オドメーター</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>新しい値 (km)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>現在の ODO: %1 km</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>リセットチャレンジ: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>値を増やす場合はコード不要です。減らすには、リセットチャレンジを Tavrel サポートに伝えてください。6 文字のワンタイムコードが返されます。</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>6 文字</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>構成ファイルを開く</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>Tavrel 構成ファイル (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>プレビュー対象</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>テスト値</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>PID 制御</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>コントローラーを追加</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>フィードフォワード</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>P ゲイン</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>I ゲイン</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>D ゲイン</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>AW ゲイン</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>永続チャンネル</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>チャンネルを追加</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>チャンネル設定</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>チャンネル設定 (単位、小数点以下桁数、ローパスフィルター、エクスポート) は、構成ではなく、このインストールまたはディスプレイに属します。構成とデータログは常に各チャンネルの基本単位で値を保持するため、別の単位を好むユーザー間でも共有できます。</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>デバイスに書き込み</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>デバイスから読み込み</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>ファイルから読み込み</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>Tavrel 設定を読み込み</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>Tavrel 設定ファイル (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>最新の設定を保存できませんでした: %1。空き容量を作ってからもう一度終了すると保存されます。このままもう一度終了すると、保存せずに終了します。</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>無効なリリース履歴</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>構成ファイルを保存</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>Tavrel 構成ファイル (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=最高、10=最低)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(速度がこのしきい値を下回ったら走行を中止)</translation>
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
        <translation>11 ビット</translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation>29 ビット</translation>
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
        <translation>AW ゲイン</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>AW 負側リミット</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>AW 出力</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>AW 正側リミット</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>加速スリップしきい値 (m/s²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>加速度センサー</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>加速度センサーフィルター (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>アクセサリー</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>確認イベント</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>Bluetooth スピーカーとして動作 (A2DP シンク)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>ネットワークマネージャーとして動作</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>アクティブ High</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>範囲内でアクティブ</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>アクティブ Low</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>範囲外でアクティブ</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>アクティブ条件</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>角度-値マップを追加</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>色範囲を追加</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>条件セットを追加</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>コントローラーを追加</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>列挙型を追加</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>式を追加</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>フレームを追加</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>入力を追加</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>レイヤーを追加</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>ラインを追加</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>メッセージを追加</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>メッセージトリガーを追加</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>オーバーレイ設定を追加</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>PID を追加</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>クイックメッセージを追加</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>サービスを追加</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>シグナルを追加</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>ステータスを追加</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>テーブルを追加</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>トラックを追加</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>値を追加</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>頂点を追加</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>ゾーンを追加</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>常に偽</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>常に真</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>常に表示</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>アナログ</translation>
    </message>
    <message>
        <source>And</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>角度 (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>角度-値マップ</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>チャンネル値を付加</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>アーム条件</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>関連付け</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>自動確認</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>自動確認時間 (秒)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>古いログを自動的に消去して新しいログの容量を確保</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>前の画面に戻る</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>バー</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>バーの色</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>基本輝度</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>PID 要求をまとめて送信</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>ボーレート (bps)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>ビッグエンディアン</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>開始ビット</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>輝度 %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>輝度制御</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>輝度モード</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>輝度テーブル</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>ブロードキャスト受信アドレス (16 進)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>ブロードキャスト優先度:</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>バスグループ</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>バス概要</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>距離で</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>時間で</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>バイト数</translation>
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
        <translation>CAN ID マスク</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANOpen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>校正ポイント</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>CAN バス</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>チャンネル増分</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>チャンネルタイプ</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>チェックサム方式</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>最大値でクランプ</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>最小値でクランプ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>色チャンネル</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>色範囲</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>色タイプ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>カラーフェード</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>列軸</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>列軸チャンネル</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>条件が真になったとき</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>条件グループ</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>条件セット</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>条件タイプ</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>構成書き込み中</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>固定チャンネル値</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>制御チャンネル</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>制御モード</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>コントローラー</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>円形切り抜き画像</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>切り抜き画像</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>カスタムチャンネル</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>カスタムライン</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>D ゲイン</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>D 負側リミット</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>D 出力</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>D 正側リミット</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>DBC シグナル名</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>DBC 単位</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>データモード</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>データセット</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>データセットのメッセージ</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>データ型</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>小数桁</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>小数点以下桁数</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>デコード式</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>デコードモード</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>減少</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>既定の場所</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>トリガーを削除</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>微分</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>微分モード</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>誤差の微分</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>測定値の微分</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>検出モード</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>検出半径 (m)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>ダイヤル</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>デジタル</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>デジタルチャンネル</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>チャンネルを無効化</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>入力を無効化</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>無効時の出力値</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>表示最大値</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>表示最小値</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>場所を設定しない</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>ドラッグタイミング設定</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>走行速度 (km/h)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効化</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>バス終端を有効化</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>LIN バスを有効化</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>スピードフュージョンを有効化</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>テキスト通信を有効化</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>ボイス通信を有効化</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>有効条件</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>エンコード式</translation>
    </message>
    <message>
        <source>End A</source>
        <translation>端点 A</translation>
    </message>
    <message>
        <source>End B</source>
        <translation>端点 B</translation>
    </message>
    <message>
        <source>Endianness</source>
        <translation>エンディアン</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>エンハンスト</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>列挙型の関連付け</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>列挙型名</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>列挙型</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>列挙テキスト</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>エラーチャンネル</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>ヨーロッパ</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>評価イベント</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>式</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>式</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>外部プルアップ (Ω)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>FF 出力</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>左前 駆動輪</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>左前 速度 (km/h)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>右前 駆動輪</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>右前 速度 (km/h)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>係数</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>高速チャンネル</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>高速点滅</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>高速 Tx レート</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>故障検出</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>フィードフォワード</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>起動時のファイル選択</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>フィルター (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>フィルター長</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>フィルター時間 (ms)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>フィニッシュライン</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>固定メッセージ</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>点滅: 点灯時間 (ms)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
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
        <translation>チャンネルに追従</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>条件に追従</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>前面描画を強制</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>強制条件</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>強制値</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>周波数チャンネル</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>周波数入力</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>元チャンネル</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>左前</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>右前</translation>
    </message>
    <message>
        <source>GPS Speed (kph)</source>
        <translation>GPS 速度 (km/h)</translation>
    </message>
    <message>
        <source>Gauge Type</source>
        <translation>ゲージタイプ</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>ゲージ</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>ギア</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>ギア</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>速度チャンネルからラップ距離・レース距離チャンネルを生成</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>汎用タイマー</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>より大きい</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>以上</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>ジャイロフィルター (%)</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>ジャイロスコープ</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation>マルチプレクサーあり</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>非表示までの時間 (秒)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>非表示イベント</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>高値の色</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>高入力</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>上側しきい値</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>上側しきい値 [V]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>上側しきい値</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>水平配置</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>ヒステリシス</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>ヒステリシス距離 (m)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>ヒステリシス時間 (秒)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>I ゲイン</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>I 負側リミット</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>I 出力</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>I 正側リミット</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>ID 長</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>画像名</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増加</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>慣性</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>初期値</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>入力 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>入力 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>入力 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>入力 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>入力チャンネル</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>入力数</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>入力値</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>入力 [Hz]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>積分リセット条件</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>タイヤ内蔵センサー</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>補間</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>カルマンフィルター調整</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>ラップ距離チャンネル</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>ラップタイミング設定</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>ラップタイミング有効</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>緯度 (°)</translation>
    </message>
    <message>
        <source>Lat A (°)</source>
        <translation>緯度 A (°)</translation>
    </message>
    <message>
        <source>Lat B (°)</source>
        <translation>緯度 B (°)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>レイヤーグループ</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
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
        <translation>左</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>長さ (バイト)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>より小さい</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>より小さい</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>リトルエンディアン</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>ログファイル名の接頭辞</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>記録するチャンネル</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>記録するイベント</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>ロギング</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>ロジック</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>ロジック OFF 遅延 (ms)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>ロジック ON 遅延 (ms)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>ロジック出力チャンネル</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>経度 (°)</translation>
    </message>
    <message>
        <source>Long A (°)</source>
        <translation>経度 A (°)</translation>
    </message>
    <message>
        <source>Long B (°)</source>
        <translation>経度 B (°)</translation>
    </message>
    <message>
        <source>Longitudinal Accel (m/s²)</source>
        <translation>前後加速度 (m/s²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>低値の色</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>低入力</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>下側しきい値</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>下側しきい値 [V]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>下側しきい値</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>ローパス周波数 (Hz)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>ローパス周波数の上書き (Hz)</translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation>多重化</translation>
    </message>
    <message>
        <source>MUXed</source>
        <translation>多重化対象</translation>
    </message>
    <message>
        <source>MUXor</source>
        <translation>マルチプレクサー</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>マッピング</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>マッピングタイプ</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>数式グループ</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>高速チャンネルは最大 64</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>低速チャンネルは最大 64</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>最大角度 (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>最大値の色</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>最大時間</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>メッセージチャンネル</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>メッセージのフォントサイズ</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>メッセージトリガー</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>メッセージタイプ</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>中間帯の終了</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>中間帯の開始</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>中間の色</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>最小角度 (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>最小値の色</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>マルチカラー</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>マルチ画像</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>新しいゲージ</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新しいレイヤー</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>新しいオーバーレイ</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>新しい画面</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>次のレイヤーイベント</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>次の画面</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>通常の色</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北米</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>OBD2 クライアント</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>OBD2 サーバー</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>オドメーター</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>消灯時間 (ms)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>変化時</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>条件成立時</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>進入時イベント</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>イベント発生時</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>退出時イベント</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>期限切れ時イベント</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>ロジック偽出力時イベント</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>ロジック真出力時イベント</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>最大時間到達時</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>タイマー開始時</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>タイマー停止時</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>不透明度 (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>出力チャンネル</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>出力の負側リミット</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>出力オフセット</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>出力の正側リミット</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>出力スケール</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>出力ステータスチャンネル</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>出力値</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>P ゲイン</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>P 負側リミット</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>P 出力</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>P 正側リミット</translation>
    </message>
    <message>
        <source>PID (0-63)</source>
        <translation>PID (0-63)</translation>
    </message>
    <message>
        <source>PID (hex)</source>
        <translation>PID (16 進)</translation>
    </message>
    <message>
        <source>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (Disabled)}</source>
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (無効)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>PID 検出</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>PID 応答</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>PID 幅 (バイト)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>このサービスの PID</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>パターンサイズ</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>ロギングを一時停止</translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation>周期 (ms)</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>永続</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>永続チャンネル</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>PID コントローラー</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>ピッチ角速度 (deg/s)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>ピボット X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>ピボット Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>電源オン入力</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>前のレイヤーイベント</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>前の画面</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>製品文字列</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>パブリッシュ</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>プルアップ</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>プッシュトゥトーク条件の設定</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>クイックメッセージ</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>左後 駆動輪</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>左後 速度 (km/h)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>右後 駆動輪</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>右後 速度 (km/h)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>RX アドレス終了 (16 進)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>RX アドレス開始 (16 進)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>範囲ヒステリシス</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>左後</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>右後</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>画面を更新</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>リピート保留時間 (秒)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>要求間隔 (ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>リセット条件</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>チャンネルからリセット</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>チャンネルからのリセット条件</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>チャンネルからのリセットイベント</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>チャンネルからのリセットモード</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>タイマーをリセット</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>リセット値</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>値リセットイベント</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>値リセットモード</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>抵抗</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>行軸</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>行軸チャンネル</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Sat. Max Channel</source>
        <translation>飽和最大チャンネル</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>飽和最小チャンネル</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>セクターライン</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>次のトラック選択イベント</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>前のトラック選択イベント</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>地域を選択</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>サーバー受信アドレス (16 進)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>サーバー応答アドレス (16 進)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>サービスホスト (詳細)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>サービス ID (16 進)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>LED 0 をセット</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>LED 1 をセット</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>LED 10 をセット</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>LED 11 をセット</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>LED 12 をセット</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>LED 13 をセット</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>LED 14 をセット</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>LED 15 をセット</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>LED 2 をセット</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>LED 3 をセット</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>LED 4 をセット</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>LED 5 をセット</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>LED 6 をセット</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>LED 7 をセット</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>LED 8 をセット</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>LED 9 をセット</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>目標値チャンネル</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>画面を設定</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>静的画面を設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>影の不透明度 (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>シフト計算</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>シフトパターン</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>短い名前</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>表示イベント</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>イベントで表示</translation>
    </message>
    <message>
        <source>Sigma Ba (m/s²)</source>
        <translation>シグマ Ba (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Bg (rad/s)</source>
        <translation>シグマ Bg (rad/s)</translation>
    </message>
    <message>
        <source>Sigma CAN (kph)</source>
        <translation>シグマ CAN (km/h)</translation>
    </message>
    <message>
        <source>Sigma GPS (kph)</source>
        <translation>シグマ GPS (km/h)</translation>
    </message>
    <message>
        <source>Sigma Theta (rad)</source>
        <translation>シグマ Theta (rad)</translation>
    </message>
    <message>
        <source>Sigma V (kph)</source>
        <translation>シグマ V (km/h)</translation>
    </message>
    <message>
        <source>Sigma Vert (m/s²)</source>
        <translation>シグマ Vert (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Wheel (kph)</source>
        <translation>シグマ 車輪 (km/h)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>信号中点 (V)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>シグナル</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>符号付き</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>単一値</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>スリップゲート (km/h)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>低速チャンネル</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>低速点滅</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>低速 Tx レート</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>点灯</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>速度チャンネル</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>速度低下 (km/h):</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>スピードフュージョン設定</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>速度入力 (km/h)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>スプラッシュ</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>開始角度 (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>開始条件</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>開始条件</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>スタートライン</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>ロギング開始</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>タイマー開始</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>起動画面</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>起動ファイル</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>起動時のトラック選択</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>静的画面</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>ステータスチャンネル</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>ステータステキスト</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Stop Condition</source>
        <translation>停止条件</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>停止条件</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>タイマー停止</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>サブネームパス</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>スイープ (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>スイープ角 (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>システム概要</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>TX アドレス (16 進)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>テーブルチャンネル</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>テレメトリー受信側</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>テレメトリー受信側ホスト</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>テレメトリー認証情報</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>テレメトリー送信側</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>テレメトリー送信側ホスト</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>テスト値</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>テスト値の最大</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>テスト値の最小</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>テキスト通信</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>テキストサーバーホスト</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>タイマー 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>タイマー 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>タイマー 3</translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation>タイマー 4</translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation>タイマー 5</translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation>タイマー 6</translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation>タイマー 7</translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation>タイマー 8</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>トグル</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>イベントを送信</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>トリガーイベント</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>トリガータイプ</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>トリップ 1 リセットイベント</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>トリップ 2 リセットイベント</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>トリップ 3 リセットイベント</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>トリップ 4 リセットイベント</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>既定の場所を使用</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS を使用</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>ユーザーチャンネル</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>ユーザー列挙型</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>SSL 証明書を検証</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>値チャンネル</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>値リセット条件</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>値の文字列</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>バルブキャップセンサー</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>変数名</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>車両名</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>垂直配置</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>上下加速度 (m/s²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>頂点</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>仮想入力</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>ホバー時に表示</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>ボイス通信</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>ボイスサーバーホスト</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>電圧入力</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>基準電圧 [V]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>警告最大値</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>警告最小値</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>制御チャンネルの値が 0 のときは低輝度、それ以外の値のときは高輝度が使われます。</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>制御チャンネルの値が 0～100 のときはその値が輝度レベルになり、範囲外の値はこの範囲に制限されます。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Yaw Orientation (°)</source>
        <translation>ヨー方向 (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z 位置</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|新しい入力}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|不明なチャンネル}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|不明なチャンネル}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|不明なチャンネル}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(トリガー未設定)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(空)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|CAN データセット}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|条件グループ}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|ロギンググループ}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|数式グループ}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|新しい条件}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|新しいグループ}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|新しいレイヤー}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|新しいオーバーレイ}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|新しい画面}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|新しいテーブル}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} ms)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|トラック}{unless:enabled: (無効)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|ゾーン}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(空)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>{rangeStart}～{rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>英数字、スペース、アンダースコア、ハイフンで 2～16 文字にしてください</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>スペースを含まない 8～63 文字にしてください</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>先頭は英字またはアンダースコア、以降は英数字とアンダースコアにしてください</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>英数字、アンダースコア、ハイフンのみ使用できます</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>値のフォントサイズ</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>HCenter 揃え</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>HNone 揃え</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>VCenter 揃え</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>VNone 揃え</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>GPS で自動選択</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>場所で自動選択</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>ビットレート 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>ビットレート 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>ビットレート 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>ビットレート 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>ビットレート 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>圧縮データ</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>新しいファイルを作成</translation>
    </message>
    <message>
        <source>Down Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Down Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Dual Brightness Mode</source>
        <translation>2 段階輝度モード</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>動的輝度モード</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>等しい</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>イベントロジック オフ</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>外部 オフ</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>高速レート 1 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>高速レート 10 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>高速レート 2 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>高速レート 25 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>高速レート 5 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>高速レート 50 Hz</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>以上</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>高 15 V</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>以下</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>記録 10 Hz</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>記録 100 Hz</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>記録 1000 Hz</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>記録 2000 Hz</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>記録 50 Hz</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>記録 500 Hz</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>低 5 V</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>ゲージなし</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>ヒステリシスなし</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>非線形</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>等しくない</translation>
    </message>
    <message>
        <source>Periodic 10 Hz</source>
        <translation>周期 10 Hz</translation>
    </message>
    <message>
        <source>Periodic 100 Hz</source>
        <translation>周期 100 Hz</translation>
    </message>
    <message>
        <source>Periodic 1000 Hz</source>
        <translation>周期 1000 Hz</translation>
    </message>
    <message>
        <source>Periodic 50 Hz</source>
        <translation>周期 50 Hz</translation>
    </message>
    <message>
        <source>Periodic 500 Hz</source>
        <translation>周期 500 Hz</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>生データ</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>シリアルデコード NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>シリアルデコード オフ</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>シリアルデコード 生コンソール</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>単一輝度モード</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>低速レート 1 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>低速レート 10 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>低速レート 2 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>低速レート 5 Hz</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>スタート フィニッシュ ライン</translation>
    </message>
    <message>
        <source>Up Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Up Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Use Specific File</source>
        <translation>特定のファイルを使用</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k 内部</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|サービス 0x{hex:serviceId}}{unless:enabled: (無効)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>レイヤーをエクスポート</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>画面をエクスポート</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>レイヤーをインポート</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>画面をインポート</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>レイヤーをエクスポート...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>画面をエクスポート...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>レイヤーをインポート...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>画面をインポート...</translation>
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
        <translation>シリアルバス設定</translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation>RS232 コンソール</translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>追従中</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>追従</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>コマンドを入力して Enter を押してください...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>NMEA / PAIR ヘルパー</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  または  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>NMEA を送信</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>シフトライト</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>色を選択してください</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>シフト計算</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>ギア</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>ギア</translation>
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
        <translation>無効化</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>シフトパターン</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>パターンサイズ</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>輝度テーブル</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>スピードフュージョン</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>実行</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>スイッチロジック</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>スイッチを追加</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>テーブルを追加</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>テレメトリー認証情報</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>テレメトリー設定を保存</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>送信側</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>受信側</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>生帯域幅</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>圧縮後帯域幅</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>圧縮率</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>ボイス接続</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>ボイス送信中</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>ボイス受信中</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>ボイスエラー</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>テキスト接続</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>テキストエラー</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>テレメトリー</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>送信側</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>受信側</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>送信側マスター</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>受信側マスター</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>テキストチャット</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>クイックメッセージ</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>クイックメッセージを追加</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>今すぐ送信</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>最近のメッセージ</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>クイックメッセージを送信しました</translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>タイマーを追加</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>トラックファイル %1 を %2 にエクスポートできませんでした (%3)</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>トラック位置を指定</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>ライン端点 A を指定</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>ライン端点 B を指定</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>頂点を指定</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>地図をクリックして位置を指定します。Esc でキャンセルします。</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>ライン端点や頂点をドラッグして移動します。地図をドラッグして見回します。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>トラックを中央に表示</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>トラック設定</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>トラックマップからラインをインポート (GeoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>GeoJSON ファイル (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>トラックを追加</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>トラックをエクスポート</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>トラックをインポート</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>新しいトラック</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>ラインを追加</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>スタートライン</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>セクター %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>ゾーンを追加</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>ゾーンには 3 つ以上の頂点が必要です</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>頂点</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>イベントを検索</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>チャンネルを検索</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴をクリア</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>ウィンドウ (ms)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>記録データをクリア</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>ログを保存</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>表示範囲を保存</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>ログを読み込み</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>データログを読み込めませんでした</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>データログを読み込み</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>データログを保存</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>データログファイル (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>表示範囲のデータログを保存</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>プロット設定</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>ディスプレイが使用できない値がここに 1 件あります。%1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>ディスプレイが使用できない値がここに %1 件あります。%2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>次のベータ</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>既知の問題</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>ベータ</translation>
    </message>
</context>
<context>
    <name>TvStyleEditor</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Reset (restart software after clicking)</source>
        <translation>リセット (クリック後にソフトウェアを再起動)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>軸を設定</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>列軸 (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>行軸 (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>ブレークポイントは生成されませんでした。開始、ステップ、最大は数値で、ステップは 0 より大きくなければなりません。</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>ブレークポイントは生成されませんでした。最大 (%1) が開始 (%2) より小さくなっています。</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>%1 個のブレークポイントが指定されましたが、1 つの軸は最大 %2 個までです。軸は %4 ではなく %3 で終わります。</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>軸を設定</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>テーブル設定を読み込み</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>テーブル設定を保存</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>3D ビューを隠す</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>3D ビューを表示</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>軸が未設定</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>テーブルにはまだセルがありません。「軸を設定」で行と列を作成します。</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>セル %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>チャンネルを追加</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>チャンネルを削除</translation>
    </message>
</context>
<context>
    <name>TvTimePlotRange</name>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動スケール</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation>プロット設定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>チャンネルを削除</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>警告とエラー</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>警告やエラーの記録はありません</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>構成には、ファイルにも保存されておらずディスプレイにも書き込まれていない変更があります。先に保存しますか?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>ユーザーイベント</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>ユーザーチャンネル</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>イベントを追加</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>チャンネルを追加</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新しいイベント</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>新しいチャンネル</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>ユーザー列挙型</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>DBC からインポート</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>列挙型を追加</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>新しい列挙型</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>値を追加</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>仮想入力</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>グループをエクスポート</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>グループをインポート</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>入力を追加</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>ボイス通信</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>プッシュトゥトーク オン</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>プッシュトゥトーク オフ</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>プッシュトゥトーク 切替</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>プッシュトゥトークをオンにしました</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>プッシュトゥトークをオフにしました</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>プッシュトゥトークを切り替えました</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Wi-Fi 設定</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>Wi-Fi の変更を書き込んだ後、変更を有効にするにはディスプレイを再起動する必要があります。</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>Wi-Fi 設定を保存</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>ディスプレイを検出しました。アドレス:</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>チャンネルデータベースをダウンロード中...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>デバイスのファイル一覧を読み込み中...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>ファイル %1 / %2 をダウンロード中</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>構成をダウンロード中...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>デバイスがロックされました</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>デバイスのロックが解除されました</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>オドメーターのリセットに失敗しました</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>オドメーターをリセットしました</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>オドメーターのリセットに失敗しました - 無効なコード</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>デバイスで CAN メッセージを受信しました</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>デバイスで CAN メッセージを送信しました</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>開けませんでした: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>デバイスにファームウェアをアップロード中...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>デバイスがファームウェアを拒否しました。同じバージョンはインストールできません。</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>デバイスとの通信に失敗しました</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>ディスプレイのチャンネルデータベースを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>ディスプレイのファイル一覧を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>ディスプレイのファイル %1 をこのコンピューターに保存できませんでした</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>ディスプレイのファイル %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>ディスプレイの構成を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>ロックに失敗しました</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>ロック解除に失敗しました - 無効なコード</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>ロック解除に失敗しました</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>ディスプレイがファイル %1 を送信しませんでした</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>ディスプレイが接続されていません</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>書き込む構成がありません</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>ディスプレイが %1 を削除しませんでした: %2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>ディスプレイが構成を受け付けませんでした: %1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>このコンピューターに使えるコピーがないため、ディスプレイに残しました: %1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>このコンピューターでファイル %1 (%2/%3) を読み取れませんでした</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>ファイル %1 (%2/%3) をディスプレイに送信できませんでした: %4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>ディスプレイで CAN メッセージを受信できませんでした</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>ディスプレイで CAN メッセージを送信できませんでした</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>ディスプレイで行を送信できませんでした</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>ディスプレイに画面を表示できませんでした</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>ディスプレイにファームウェアをアップロードできませんでした</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>書き込む設定がありません</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>ディスプレイのタイムゾーンを設定できませんでした (%1)。ディスプレイは現在のタイムゾーンを保持します。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>ここで読み込んでいないため、ディスプレイに残しました: %1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>読み込んだ後にディスプレイ側で変更されたため、ディスプレイに残しました: %1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>ディスプレイのファイル %1 は読み込みませんでした: サイズが %2 あり、1 回の転送の上限 (%3) を超えています。</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>ファイル %1 (%2/%3) は送信しませんでした: サイズが %4 あります。ディスプレイが受け取れるのは %5 未満のファイルだけです</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>名前の末尾が %1 のいずれでもありません</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>読み取り可能なトラック記録が含まれていません</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>読み取り可能な %1 画像ではありません</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>読み取り可能なフォントではありません</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>%1 形式ではありません</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>途中で切れています: %1 バイトしかありませんが、ヘッダーには %2 バイトとあります</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>途中で切れています: %1 バイトで終わっており、形式が示す終端に達していません</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>破損した %1 画像です</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>動画が含まれていません</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>その %1 データは、このサイズの画像に必要な時間よりはるかに長くデコードにかかります</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>そのフォントデータは、このサイズのフォントに必要な時間よりはるかに長く読み込みにかかります</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>%1 を追加できませんでした: %2。</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>トラックファイル %1 をインポートできませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>%1 をライブラリにコピーできませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>%1 をディスプレイのファイルにコピーできませんでした: %2。</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>%1 を確認中 (%3 件中 %2 件目)...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>読み取れませんでした</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>ファイル %1 は拒否されました: %2。</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>確認中にディスプレイのファイルが置き換えられました</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>確認中にライブラリが空になりました</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>サイズが %1 あります。ディスプレイが受け取れるのは %2 未満のファイルだけです</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 を閉じました: 開いた対象の構成が別の構成に置き換えられました。</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 を閉じました: 開いた対象の構成が閉じられました。</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>ファイルではなくパイプです</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>ファイルではなくソケットです</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>ファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
</context>
</TS>
