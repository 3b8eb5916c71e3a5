<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>无法加载通道。请尝试写入设备，再读回，然后保存。</translation>
    </message>
    <message>
        <source>The channel database could not be read whole; some channels, units or preferences may be missing.</source>
        <translation>无法完整读取通道数据库；部分通道、单位或首选项可能缺失。</translation>
    </message>
    <message>
        <source>The received channel database is not valid; the previous channels are kept.</source>
        <translation>收到的通道数据库无效；保留先前的通道。</translation>
    </message>
    <message>
        <source>The received channel database is not valid; no channels are loaded.</source>
        <translation>收到的通道数据库无效；未加载任何通道。</translation>
    </message>
    <message>
        <source>The channel preferences could not be read.</source>
        <translation>无法读取通道首选项。</translation>
    </message>
    <message>
        <source>The channel preferences are not valid; the previous preferences are kept.</source>
        <translation>通道首选项无效；保留先前的首选项。</translation>
    </message>
    <message>
        <source>The channel preferences could not be read from %1.</source>
        <translation>无法从 %1 读取通道首选项。</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>未知 - %1 %2</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; %1 of its %2 channels were loaded.</source>
        <translation>读取通道数据库耗时过长；已加载其 %2 个通道中的 %1 个。</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; only %1 of its channels were loaded.</source>
        <translation>读取通道数据库耗时过长；仅加载了其中 %1 个通道。</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept</source>
        <translation>无法写入通道首选项；保留先前的首选项</translation>
    </message>
    <message>
        <source>The channel preference could not be saved (%1)</source>
        <translation>无法保存通道首选项（%1）</translation>
    </message>
    <message>
        <source>The channel preferences could not be saved</source>
        <translation>无法保存通道首选项</translation>
    </message>
    <message>
        <source>The channel preference could not be saved</source>
        <translation>无法保存通道首选项</translation>
    </message>
    <message>
        <source>%1; the previous channels are kept.</source>
        <translation>%1；保留先前的通道。</translation>
    </message>
    <message>
        <source>%1; no channels are loaded.</source>
        <translation>%1；未加载任何通道。</translation>
    </message>
</context>
<context>
    <name>CommunicationsCommon</name>
    <message>
        <source>The channel preferences could not be read from the display</source>
        <translation>无法从显示屏读取通道偏好设置</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display</source>
        <translation>无法将通道偏好设置写入显示屏</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>the display is not connected</source>
        <translation>显示屏未连接</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The channel preferences were written to the display</source>
        <translation>已将通道偏好设置写入显示屏</translation>
    </message>
</context>
<context>
    <name>ConfigClipboard</name>
    <message>
        <source>Nothing to paste: the clipboard is empty.</source>
        <translation>没有可粘贴的内容：剪贴板为空。</translation>
    </message>
    <message>
        <source>Nothing to paste here: the clipboard holds nothing this list takes.</source>
        <translation>此处没有可粘贴的内容：剪贴板中没有此列表可接受的内容。</translation>
    </message>
    <message>
        <source>Nothing pasted: what the clipboard holds could not be read.</source>
        <translation>未粘贴任何内容：无法读取剪贴板中的内容。</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded: it is missing, damaged or not a saved part of a configuration.</source>
        <translation>无法加载文件 %1：文件不存在、已损坏或不是已保存的配置部分。</translation>
    </message>
    <message>
        <source>The file %1 is of another kind (%2) than what goes here (%3): nothing was loaded.</source>
        <translation>文件 %1 的类型 (%2) 与此处所需的类型 (%3) 不同：未加载任何内容。</translation>
    </message>
    <message>
        <source>The file %1 could not be read: nothing was loaded.</source>
        <translation>无法读取文件 %1：未加载任何内容。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
</context>
<context>
    <name>ConfigRules</name>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 必须为 %2</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3</source>
        <translation>%1 必须在 %2 到 %3 之间</translation>
    </message>
    <message>
        <source>%1 must be %2 or more</source>
        <translation>%1 必须大于或等于 %2</translation>
    </message>
    <message>
        <source>%1 must be %2 or less</source>
        <translation>%1 必须小于或等于 %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 必须为整数</translation>
    </message>
    <message>
        <source>%1 is below %2</source>
        <translation>%1 低于 %2</translation>
    </message>
    <message>
        <source>%1 is above %2</source>
        <translation>%1 高于 %2</translation>
    </message>
    <message>
        <source>%1: no event chosen</source>
        <translation>%1：未选择事件</translation>
    </message>
    <message>
        <source>%1: no channel chosen</source>
        <translation>%1：未选择通道</translation>
    </message>
    <message>
        <source>%1: nothing chosen</source>
        <translation>%1：未选择任何内容</translation>
    </message>
    <message>
        <source>%1 is listed more than once</source>
        <translation>%1 被列出多次</translation>
    </message>
    <message>
        <source>%1 %2 is used more than once</source>
        <translation>%1 %2 被多次使用</translation>
    </message>
    <message>
        <source>%1 is not in the accepted form</source>
        <translation>%1 格式不正确</translation>
    </message>
    <message>
        <source>%1 is ticked on none of the entries</source>
        <translation>%1 未在任何条目上勾选</translation>
    </message>
    <message>
        <source>%1 is ticked on more than one entry</source>
        <translation>%1 在多个条目上被勾选</translation>
    </message>
</context>
<context>
    <name>ConfigTableModel</name>
    <message>
        <source>The table declares %1 columns and %2 rows; an axis holds at most %3 cells, so only the first %4 columns and %5 rows are shown.</source>
        <translation>该表声明了 %1 列 %2 行；每个轴最多 %3 个单元格，因此只显示前 %4 列和前 %5 行。</translation>
    </message>
</context>
<context>
    <name>ConfigVerbs</name>
    <message>
        <source>The table was not resized to %1 x %2: a table holds at most %3 columns and %3 rows.</source>
        <translation>未将表格调整为 %1 x %2：表格最多 %3 列、%3 行。</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>未读取 %1：另一个文件仍在读取中。</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>正在读取 %1...</translation>
    </message>
    <message>
        <source>%1 was not imported: no configuration is open.</source>
        <translation>未导入 %1：没有打开的配置。</translation>
    </message>
    <message>
        <source>%1 was not imported</source>
        <translation>未导入 %1</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was replaced by another before it finished.</source>
        <translation>%1：开始时打开的配置在完成前被另一个配置替换。</translation>
    </message>
    <message>
        <source>%1: the configuration open when it started was closed before it finished.</source>
        <translation>%1：开始时打开的配置在完成前被关闭。</translation>
    </message>
    <message>
        <source>%1: what it was meant for was removed from the configuration before it finished.</source>
        <translation>%1：目标在完成前已从配置中删除。</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 未导入：%2</translation>
    </message>
    <message>
        <source>%1 was not imported whole: %2. The track keeps the lines read before that.</source>
        <translation>%1 未完整导入：%2。赛道保留此前读取的线。</translation>
    </message>
</context>
<context>
    <name>DataLogFile</name>
    <message>
        <source>the file holds no samples</source>
        <translation>文件不含任何采样</translation>
    </message>
    <message>
        <source>the file claims %1 channels that it cannot hold</source>
        <translation>文件声称有 %1 个通道，但容纳不下</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 time stamps</source>
        <translation>通道 %1 对 %3 个时间戳有 %2 个值</translation>
    </message>
    <message>
        <source>the file unpacks to more than a data log can hold (%1 MiB)</source>
        <translation>文件解压后超过数据日志所能容纳的大小（%1 MiB）</translation>
    </message>
    <message>
        <source>the file is damaged or is not a data log</source>
        <translation>文件已损坏或不是数据日志</translation>
    </message>
    <message>
        <source>not enough memory for the file</source>
        <translation>内存不足，无法读取该文件</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The display sends more than %1 channels: values of the further channels are not recorded.</source>
        <translation>显示屏发送的通道超过 %1 个：其余通道的值不会被记录。</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>%1 was not read: another file is still being read.</source>
        <translation>未读取 %1：另一个文件仍在读取中。</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>正在读取 %1...</translation>
    </message>
    <message>
        <source>%1 was not opened: the recording shown when it started was cleared or replaced before it finished.</source>
        <translation>未打开 %1：开始时显示的记录在完成前被清除或替换。</translation>
    </message>
    <message>
        <source>Could not save the data log</source>
        <translation>无法保存数据日志</translation>
    </message>
</context>
<context>
    <name>DbcExport</name>
    <message>
        <source>Not a local file</source>
        <translation>不是本地文件</translation>
    </message>
</context>
<context>
    <name>DbcVerbs</name>
    <message>
        <source>%1; lines that could not be read and were skipped: %2, the first at line %3</source>
        <translation>%1；无法读取而跳过的行：%2 行，第一行在第 %3 行</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1</source>
        <translation>DBC 文件中未找到枚举：%1</translation>
    </message>
    <message>
        <source>No enums found in DBC file: %1 (%2)</source>
        <translation>DBC 文件中未找到枚举：%1 (%2)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <source>Successfully imported %1 enums from DBC file: %2 (starting from ID %3)</source>
        <translation>已从 DBC 文件导入 %1 个枚举：%2（从 ID %3 开始）</translation>
    </message>
    <message>
        <source>no message could be read from it</source>
        <translation>无法从中读取任何报文</translation>
    </message>
    <message>
        <source>Failed to import DBC file as TX: %1 (%2)</source>
        <translation>无法将 DBC 文件导入为 TX：%1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file as RX: %1 (%2)</source>
        <translation>无法将 DBC 文件导入为 RX：%1 (%2)</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Tx message group: %1</source>
        <translation>已将 DBC 文件导入为新的 Tx 报文组：%1</translation>
    </message>
    <message>
        <source>Successfully imported DBC file as new Rx message group: %1</source>
        <translation>已将 DBC 文件导入为新的 Rx 报文组：%1</translation>
    </message>
    <message>
        <source>Failed to export to DBC format: %1 (%2)</source>
        <translation>无法导出为 DBC 格式：%1 (%2)</translation>
    </message>
    <message>
        <source>the data set is not known</source>
        <translation>数据集未知</translation>
    </message>
    <message>
        <source>Successfully exported CAN Tx data set to DBC format: %1</source>
        <translation>已将 CAN Tx 数据集导出为 DBC 格式：%1</translation>
    </message>
    <message>
        <source>Failed to export CAN Tx data set to DBC format: %1 (%2)</source>
        <translation>无法将 CAN Tx 数据集导出为 DBC 格式：%1 (%2)</translation>
    </message>
    <message>
        <source>Successfully exported CAN Rx data set to DBC format: %1</source>
        <translation>已将 CAN Rx 数据集导出为 DBC 格式：%1</translation>
    </message>
    <message>
        <source>Failed to export CAN Rx data set to DBC format: %1 (%2)</source>
        <translation>无法将 CAN Rx 数据集导出为 DBC 格式：%1 (%2)</translation>
    </message>
    <message>
        <source>only a CAN data set can be exported</source>
        <translation>只能导出 CAN 数据集</translation>
    </message>
    <message>
        <source>Failed to import DBC file: %1 (%2)</source>
        <translation>无法导入 DBC 文件：%1 (%2)</translation>
    </message>
    <message>
        <source>Failed to import DBC file: no file was named</source>
        <translation>无法导入 DBC 文件：未指定文件</translation>
    </message>
    <message>
        <source>the list to import into is not known</source>
        <translation>要导入到的列表未知</translation>
    </message>
    <message>
        <source>the file is larger than a DBC file can be (%1 MiB)</source>
        <translation>该文件大于 DBC 文件可能的大小（%1 MiB）</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>无法将文件读取到末尾：%1</translation>
    </message>
</context>
<context>
    <name>FileWriteFailure</name>
    <message>
        <source>%1 could not be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation>显示屏未在 %1 秒内发送其日志列表。</translation>
    </message>
    <message>
        <source>the display&apos;s web page</source>
        <translation>显示屏的网页</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: %1</source>
        <translation>无法读取显示屏的日志列表：%1</translation>
    </message>
    <message>
        <source>The display&apos;s list of logs could not be read: it is not in the form this application knows.</source>
        <translation>无法读取显示屏的日志列表：其格式不是本应用程序所能识别的。</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>未连接显示屏</translation>
    </message>
    <message>
        <source>Local download path not set</source>
        <translation>未设置本地下载路径</translation>
    </message>
    <message>
        <source>Invalid log name</source>
        <translation>日志名称无效</translation>
    </message>
    <message>
        <source>Download already running</source>
        <translation>下载已在进行中</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Cannot create destination directory: %1 (%2)</source>
        <translation>无法创建目标文件夹：%1 (%2)</translation>
    </message>
    <message>
        <source>Unable to open destination file</source>
        <translation>无法打开目标文件</translation>
    </message>
</context>
<context>
    <name>LogFileDownload</name>
    <message>
        <source>Incomplete download: %1 of %2 bytes received</source>
        <translation>下载不完整：已接收 %1 / %2 字节</translation>
    </message>
    <message>
        <source>Downloaded log does not match its listed hash</source>
        <translation>下载的日志与列出的哈希值不符</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved (%1); the settings file was left as it was.</source>
        <translation>无法保存设置 (%1)；设置文件保持不变。</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written</source>
        <translation>无法写入其文件夹 %1</translation>
    </message>
    <message>
        <source>its folder %1 cannot be written (%2)</source>
        <translation>无法写入其文件夹 %1（%2）</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The surface is not drawn: the table has %1 x %2 cells, more than the %3 a surface shows.</source>
        <translation>未绘制曲面：该表有 %1 x %2 个单元格，超过曲面可显示的 %3 个。</translation>
    </message>
</context>
<context>
    <name>TrackMap</name>
    <message>
        <source>No map tiles</source>
        <translation>没有地图瓦片</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>区域</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No web browser could be started to show %1 (%2).</source>
        <translation>无法启动网页浏览器来显示 %1 (%2)。</translation>
    </message>
</context>
<context>
    <name>TrackMapLines</name>
    <message>
        <source>a feature has no geometry</source>
        <translation>某个要素没有几何信息</translation>
    </message>
    <message>
        <source>a line has no properties</source>
        <translation>某条线没有属性</translation>
    </message>
</context>
</TS>
