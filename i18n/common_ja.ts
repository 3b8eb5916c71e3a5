<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>チャンネルを読み込めません。デバイスに書き込んでから読み戻し、保存してみてください。</translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>チャンネルデータベースをすべて読み込めませんでした。一部のチャンネル、単位、設定が欠けている可能性があります。</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>受信したチャンネルデータベースが無効です。以前のチャンネルを保持します。</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>受信したチャンネルデータベースが無効です。チャンネルは読み込まれていません。</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>チャンネル設定を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>チャンネル設定が無効です。以前の設定を保持します。</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>%1 からチャンネル設定を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>不明 - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>チャンネルデータベースの読み込みに時間がかかりすぎています。%2 チャンネル中 %1 チャンネルを読み込みました。</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>チャンネルデータベースの読み込みに時間がかかりすぎています。読み込めたのは %1 チャンネルのみです。</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>チャンネル設定を書き込めませんでした。以前の設定を保持します</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>チャンネル設定を保存できませんでした (%1)</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>チャンネル設定を保存できませんでした</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>チャンネル設定を保存できませんでした</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1。以前のチャンネルを保持します。</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1。チャンネルは読み込まれていません。</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>ディスプレイからチャンネル設定を読み込めませんでした</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>チャンネル設定をディスプレイに書き込めませんでした</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>ディスプレイが接続されていません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>チャンネル設定をディスプレイに書き込みました</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>貼り付けるものがありません。クリップボードは空です。</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>ここに貼り付けるものがありません。クリップボードにこのリストで使えるものがありません。</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>貼り付けませんでした。クリップボードの内容を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>ファイル %1 を読み込めませんでした。ファイルがないか、破損しているか、構成の保存済みの部分ではありません。</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>ファイル %1 は、ここで使う種類 (%3) とは別の種類 (%2) です。何も読み込みませんでした。</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>ファイル %1 を読み取れませんでした。何も読み込みませんでした。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 は %2 にしてください</translation>
    </message>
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
        <source>%1 must be a whole number</source>
        <translation>%1 は整数にしてください</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1 が %2 を下回っています</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1 が %2 を上回っています</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1: イベントが選択されていません</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1: チャンネルが選択されていません</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1: 何も選択されていません</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2 が複数回使われています</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1 の形式が正しくありません</translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1 はどのエントリにもチェックされていません</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1 が複数のエントリでチェックされています</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>このテーブルは %1 列 %2 行を宣言していますが、1 つの軸は最大 %3 セルまでのため、最初の %4 列と %5 行のみを表示しています。</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>テーブルを %1 x %2 に変更しませんでした。テーブルは最大 %3 列、%3 行です。</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 を読み込みませんでした: 別のファイルをまだ読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 を読み込み中...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>%1 をインポートしませんでした: 構成が開かれていません。</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>%1 をインポートしませんでした</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1: 開始時に開いていた構成が、完了前に別の構成に置き換えられました。</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1: 開始時に開いていた構成が、完了前に閉じられました。</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1: 対象が完了前に構成から削除されました。</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 はインポートされませんでした: %2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 は完全にはインポートされませんでした: %2。トラックにはそこまでに読み込んだラインが残ります。</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>ファイルにサンプルがありません</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>ファイルは %1 チャンネルを含むとしていますが、それだけのデータを含めません</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>チャンネル %1 には %3 個のタイムスタンプに対して %2 個の値があります</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>ファイルを展開するとデータログの上限 (%1 MiB) を超えます</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>ファイルが破損しているか、データログではありません</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>ファイルを読み込むためのメモリが足りません</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>ディスプレイが %1 を超えるチャンネルを送信しています: それ以降のチャンネルの値は記録されません。</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>%1 を読み込みませんでした: 別のファイルをまだ読み込んでいます。</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 を読み込み中...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>%1 を開きませんでした: 開始時に表示していた記録が、完了前に消去または置き換えられました。</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>データログを保存できませんでした</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>ローカルファイルではありません</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1。読み取れずにスキップした行: %2、最初は %3 行目</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>DBC ファイルに列挙型が見つかりません: %1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>DBC ファイルに列挙型が見つかりません: %1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>DBC ファイルから列挙型を %1 個インポートしました: %2 (ID %3 から)</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>メッセージを 1 つも読み取れませんでした</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>DBC ファイルを TX としてインポートできませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>DBC ファイルを RX としてインポートできませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>DBC ファイルを新しい Tx メッセージグループとしてインポートしました: %1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>DBC ファイルを新しい Rx メッセージグループとしてインポートしました: %1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>DBC 形式でエクスポートできませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>データセットが不明です</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>CAN Tx データセットを DBC 形式でエクスポートしました: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>CAN Tx データセットを DBC 形式でエクスポートできませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>CAN Rx データセットを DBC 形式でエクスポートしました: %1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>CAN Rx データセットを DBC 形式でエクスポートできませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>エクスポートできるのは CAN データセットだけです</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>DBC ファイルをインポートできませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>DBC ファイルをインポートできませんでした: ファイルが指定されていません</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>インポート先のリストが不明です</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>ファイルが DBC ファイルとしてあり得る大きさを超えています (%1 MiB)</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>ファイルを最後まで読み取れませんでした: %1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 に書き込めませんでした (%2)</translation>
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
        <translation>ディスプレイが %1 秒以内にログ一覧を送信しませんでした。</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>ディスプレイの Web ページ</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>ディスプレイのログ一覧を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>ディスプレイのログ一覧を読み取れませんでした。このアプリケーションが扱える形式ではありません。</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>ディスプレイが接続されていません</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>ローカルのダウンロード先が設定されていません</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>無効なログ名</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>ダウンロードはすでに実行中です</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>保存先フォルダーを作成できません: %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>保存先ファイルを開けません</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>ダウンロードが不完全です: %2 バイト中 %1 バイトを受信</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>ダウンロードしたログが一覧のハッシュと一致しません</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>設定を保存できませんでした (%1)。設定ファイルは変更していません。</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>フォルダー %1 に書き込めません (%2)</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>サーフェスは描画されません。テーブルのセル数 %1 x %2 が、サーフェスで表示できる %3 を超えています。</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>地図タイルがありません</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser could be started to show %1 (%2).</source>
        <translation>%1 (%2) を表示する Web ブラウザーを起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>フィーチャーにジオメトリがありません</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>ラインにプロパティがありません</translation>
    </message>
</context>
</TS>
