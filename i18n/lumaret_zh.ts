<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AlarmSetup</name>
    <message>
        <source>Alarms</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Alarms are evaluated in priority order; an alarm stays active until its acknowledge event occurs or its auto-acknowledge time has passed. The display keeps the channels Alarm Message, Alarm Priority and Alarm Value, and raises the events Alarm Begin and Alarm End.</source>
        <translation>报警按优先级顺序评估；报警保持激活，直到其确认事件发生或自动确认时间已过。显示屏维护通道 Alarm Message、Alarm Priority 和 Alarm Value，并触发事件 Alarm Begin 和 Alarm End。</translation>
    </message>
    <message>
        <source>Add Alarm</source>
        <translation>添加报警</translation>
    </message>
</context>
<context>
    <name>AnalogChannelView</name>
    <message>
        <source>Analog Inputs</source>
        <translation>模拟输入</translation>
    </message>
    <message>
        <source>Voltage Channel %1</source>
        <translation>电压通道 %1</translation>
    </message>
</context>
<context>
    <name>AssetLibraryView</name>
    <message>
        <source>Add to the library</source>
        <translation>添加到资源库</translation>
    </message>
    <message>
        <source>Add to the display&apos;s files</source>
        <translation>添加到显示屏文件</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>在显示屏上</translation>
    </message>
    <message>
        <source>No files.</source>
        <translation>没有文件。</translation>
    </message>
    <message>
        <source>The display&apos;s files show here after reading its configuration.</source>
        <translation>读取显示屏配置后，其文件将显示在此处。</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Copy to Library</source>
        <translation>复制到资源库</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资源库</translation>
    </message>
    <message>
        <source>Your own files, ready for any configuration.</source>
        <translation>您自己的文件，可用于任何配置。</translation>
    </message>
    <message>
        <source>Copy to Display</source>
        <translation>复制到显示屏</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>仅在显示屏上，此计算机上没有副本</translation>
    </message>
</context>
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>正在从设备下载崩溃报告</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>正在将崩溃报告上传到服务器</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>The display&apos;s crash report is larger than %1; it was not sent.</source>
        <translation>显示屏的崩溃报告大于 %1，未发送。</translation>
    </message>
</context>
<context>
    <name>AudioSetup</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>BluetoothSettings</name>
    <message>
        <source>Bluetooth Settings</source>
        <translation>蓝牙设置</translation>
    </message>
    <message>
        <source>Start Pairing</source>
        <translation>开始配对</translation>
    </message>
    <message>
        <source>Save Bluetooth Settings</source>
        <translation>保存蓝牙设置</translation>
    </message>
    <message>
        <source>The display is looking for a device to pair with</source>
        <translation>显示屏正在查找要配对的设备</translation>
    </message>
</context>
<context>
    <name>CameraInputSelector</name>
    <message>
        <source>Cameras</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Select Camera Input %1</source>
        <translation>选择摄像头输入 %1</translation>
    </message>
    <message>
        <source>Camera input %1 selected on the display</source>
        <translation>已在显示屏上选择摄像头输入 %1</translation>
    </message>
</context>
<context>
    <name>Can</name>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
</context>
<context>
    <name>CanBusView</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>OBD2 客户端</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>OBD2 服务器</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>CAN Bus Settings</source>
        <translation>CAN 总线设置</translation>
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
        <translation>已激活</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>OBD2 Server Settings</source>
        <translation>OBD2 服务器设置</translation>
    </message>
    <message>
        <source>Export Server Config</source>
        <translation>导出服务器配置</translation>
    </message>
    <message>
        <source>Import Server Config</source>
        <translation>导入服务器配置</translation>
    </message>
    <message>
        <source>Encode formulas read the channel&apos;s current value as &quot;value&quot; and give one number, written big-endian into the byte count, or an array of bytes. Examples: value, value * 10, int(value), [value, 0xFF], value &gt; 50 ? 0x01 : 0x00. An empty formula answers zero bytes.</source>
        <translation>编码公式将通道的当前值读作 &quot;value&quot;，并给出一个数值（以大端序写入指定字节数）或一个字节数组。示例：value、value * 10、int(value)、[value, 0xFF]、value &gt; 50 ? 0x01 : 0x00。空公式返回零字节。</translation>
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
        <translation>清除</translation>
    </message>
    <message>
        <source>Export as DBC</source>
        <translation>导出为 DBC</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>从 DBC 导入</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>数据集</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New Data Set</source>
        <translation>新建数据集</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>数据集报文</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>添加报文</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>添加信号</translation>
    </message>
</context>
<context>
    <name>CanFrameDiagram</name>
    <message>
        <source>Byte %1</source>
        <translation>字节 %1</translation>
    </message>
</context>
<context>
    <name>CanMonitorView</name>
    <message>
        <source>Choose a bus</source>
        <translation>选择总线</translation>
    </message>
    <message>
        <source>Invalid identifier</source>
        <translation>无效的标识符</translation>
    </message>
    <message>
        <source>At most 8 data bytes</source>
        <translation>最多 8 个数据字节</translation>
    </message>
    <message>
        <source>Invalid data byte: </source>
        <translation>无效的数据字节: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>ID (hex)</source>
        <translation>ID (十六进制)</translation>
    </message>
    <message>
        <source>ID (dec)</source>
        <translation>ID (十进制)</translation>
    </message>
    <message>
        <source>Data bytes (hex), e.g. 01 A0 FF</source>
        <translation>数据字节 (十六进制)，例如 01 A0 FF</translation>
    </message>
    <message>
        <source>Data bytes (dec), e.g. 1 160 255</source>
        <translation>数据字节 (十进制)，例如 1 160 255</translation>
    </message>
    <message>
        <source>Send Frame</source>
        <translation>发送帧</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>ChannelPreferences</name>
    <message>
        <source>Bulk Channel Change</source>
        <translation>批量更改通道</translation>
    </message>
    <message>
        <source>Current Unit</source>
        <translation>当前单位</translation>
    </message>
    <message>
        <source>Change To Unit</source>
        <translation>更改为单位</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Reset all filters to default</source>
        <translation>将所有滤波器重置为默认值</translation>
    </message>
    <message>
        <source>Individual Channels</source>
        <translation>单个通道</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>LP Filter (Hz)</source>
        <translation>低通滤波 (Hz)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Base Unit</source>
        <translation>基本单位</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>更改单位</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>滤波器：</translation>
    </message>
    <message>
        <source>Reset decimal places</source>
        <translation>重置小数位数</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>清除滤波器</translation>
    </message>
    <message>
        <source>The channel list shows once the channel catalogue has loaded.</source>
        <translation>通道目录加载后将显示通道列表。</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.</source>
        <translation>使用加号或减号键增大或减小数值。</translation>
    </message>
    <message>
        <source>Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>按住 Shift 或 Ctrl+Shift 键可进行更精细的调整</translation>
    </message>
</context>
<context>
    <name>ConditionListEditor</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>添加条件</translation>
    </message>
</context>
<context>
    <name>ConditionalLogic</name>
    <message>
        <source>Conditional Logic</source>
        <translation>条件逻辑</translation>
    </message>
    <message>
        <source>Add Condition Group</source>
        <translation>添加条件组</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>条件集</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>添加条件集</translation>
    </message>
</context>
<context>
    <name>ConfigCalibrationTable</name>
    <message>
        <source>Input [Ω]</source>
        <translation>输入 [Ω]</translation>
    </message>
    <message>
        <source>Input [V]</source>
        <translation>输入 [V]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>标定点</translation>
    </message>
    <message>
        <source>Import Cal Table</source>
        <translation>导入标定表</translation>
    </message>
    <message>
        <source>Export Cal Table</source>
        <translation>导出标定表</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Set to Default</source>
        <translation>设为默认</translation>
    </message>
</context>
<context>
    <name>ConfigColourField</name>
    <message>
        <source>Not saved: %1 needs six or eight hexadecimal digits, such as #ff8800</source>
        <translation>未保存：%1 需要六位或八位十六进制数字，例如 #ff8800</translation>
    </message>
</context>
<context>
    <name>ConfigEnumIdPicker</name>
    <message>
        <source>Standard Enums</source>
        <translation>标准枚举</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>用户枚举</translation>
    </message>
</context>
<context>
    <name>ConfigFilePicker</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ConfigListEditor</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>项目 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制副本</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>The display has none.</source>
        <translation>显示屏上没有。</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
</context>
<context>
    <name>ConfigNamedIndexPicker</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ConfigTabbedList</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ConfigTextField</name>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Not saved: %1 %2</source>
        <translation>未保存：%1 %2</translation>
    </message>
    <message>
        <source>Not saved: %1 is not in the accepted form</source>
        <translation>未保存：%1 格式不正确</translation>
    </message>
</context>
<context>
    <name>ConfigValueList</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>ConnectedStatus</name>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Display found, connecting</source>
        <translation>已找到显示屏，正在连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Serial number %1</source>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>固件 %1</translation>
    </message>
</context>
<context>
    <name>CountersSetup</name>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>添加计数器</translation>
    </message>
</context>
<context>
    <name>DbcFileDialog</name>
    <message>
        <source>Export CAN Tx Data Set as DBC</source>
        <translation>将 CAN Tx 数据集导出为 DBC</translation>
    </message>
    <message>
        <source>Export CAN Rx Data Set as DBC</source>
        <translation>将 CAN Rx 数据集导出为 DBC</translation>
    </message>
    <message>
        <source>Import CAN Tx Data Set from DBC</source>
        <translation>从 DBC 导入 CAN Tx 数据集</translation>
    </message>
    <message>
        <source>Import CAN Rx Data Set from DBC</source>
        <translation>从 DBC 导入 CAN Rx 数据集</translation>
    </message>
    <message>
        <source>Select DBC File</source>
        <translation>选择 DBC 文件</translation>
    </message>
    <message>
        <source>DBC files (*.dbc)</source>
        <translation>DBC 文件 (*.dbc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Developer</name>
    <message>
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Channel Database</source>
        <translation>通道数据库</translation>
    </message>
</context>
<context>
    <name>DevicePresenter</name>
    <message>
        <source>File left out of the configuration, its name is too long:</source>
        <translation>文件名过长，未包含在配置中：</translation>
    </message>
    <message>
        <source>The configuration was not saved: a device file cannot be read:</source>
        <translation>配置未保存：无法读取设备文件：</translation>
    </message>
    <message>
        <source>Could not save the configuration to %1</source>
        <translation>无法将配置保存到 %1</translation>
    </message>
    <message>
        <source>Screen Export Failed</source>
        <translation>屏幕导出失败</translation>
    </message>
    <message>
        <source>Screen Export Complete</source>
        <translation>屏幕导出完成</translation>
    </message>
    <message>
        <source>Layer Export Failed</source>
        <translation>图层导出失败</translation>
    </message>
    <message>
        <source>Layer Export Complete</source>
        <translation>图层导出完成</translation>
    </message>
    <message>
        <source>Failed to import screen</source>
        <translation>导入屏幕失败</translation>
    </message>
    <message>
        <source>Failed to import layer</source>
        <translation>导入图层失败</translation>
    </message>
    <message>
        <source>Layer Import Complete</source>
        <translation>图层导入完成</translation>
    </message>
    <message>
        <source>Firmware update available: %1</source>
        <translation>有可用的固件更新：%1</translation>
    </message>
    <message>
        <source>Reading configuration from device...</source>
        <translation>正在从设备读取配置...</translation>
    </message>
    <message>
        <source>Writing configuration to device...</source>
        <translation>正在向设备写入配置...</translation>
    </message>
    <message>
        <source>Uploading crash report...</source>
        <translation>正在上传崩溃报告...</translation>
    </message>
    <message>
        <source>Reading the configuration from the display failed. %1</source>
        <translation>从显示屏读取配置失败。%1</translation>
    </message>
    <message>
        <source>Could not open the configuration %1: its files could not be stored on this computer</source>
        <translation>无法打开配置 %1：其文件无法保存到此计算机</translation>
    </message>
    <message>
        <source>Device settings written to the display</source>
        <translation>设备设置已写入显示屏</translation>
    </message>
    <message>
        <source>The device settings could not be written</source>
        <translation>无法写入设备设置</translation>
    </message>
    <message>
        <source>Configuration saved to %1</source>
        <translation>配置已保存到 %1</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n unreferenced font(s)</source>
        <translation>
            <numerusform>已移除 %n 个未使用的字体</numerusform>
        </translation>
    </message>
    <message>
        <source>These fonts could not be removed: %1</source>
        <translation>无法删除以下字体：%1</translation>
    </message>
    <message>
        <source>the display&apos;s debug file</source>
        <translation>显示屏的调试文件</translation>
    </message>
    <message>
        <source>Writing the configuration to the display failed. %1</source>
        <translation>将配置写入显示屏失败。%1</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>没有要写入的配置</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1 is larger than a display takes (%2 MiB).</source>
        <translation>未保存配置：%1 超过了显示屏可接受的大小 (%2 MiB)。</translation>
    </message>
    <message>
        <source>The configuration was not saved: with its files it is larger than a display takes (%1 MiB).</source>
        <translation>未保存配置：连同其文件超过了显示屏可接受的大小 (%1 MiB)。</translation>
    </message>
    <message>
        <source>Could not open %1: the file cannot be read.</source>
        <translation>无法打开 %1：无法读取该文件。</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a configuration file, or it was changed after it was saved.</source>
        <translation>无法打开 %1：它不是配置文件，或保存后已被更改。</translation>
    </message>
    <message>
        <source>Could not open %1: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>无法打开 %1：解压后超过显示屏可容纳的大小 (%2 MiB)。</translation>
    </message>
    <message>
        <source>Could not open %1: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>无法打开 %1：其中的 %2 超过了显示屏可接受的大小 (%3 MiB)。</translation>
    </message>
    <message>
        <source>Could not open %1: the configuration in it cannot be read.</source>
        <translation>无法打开 %1：无法读取其中的配置。</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>正在读取 %1...</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>正在检查 %1...</translation>
    </message>
    <message>
        <source>Storing the files of %1...</source>
        <translation>正在存储 %1 的文件...</translation>
    </message>
    <message>
        <source>%1 was not opened: another file is still being opened.</source>
        <translation>未打开 %1：另一个文件仍在打开中。</translation>
    </message>
    <message>
        <source>Wait until the file being opened is open, then try again.</source>
        <translation>请等待正在打开的文件打开后再试。</translation>
    </message>
    <message>
        <source>%1 was not imported: it unpacks to more than a display holds (%2 MiB).</source>
        <translation>未导入 %1：解压后超过显示屏可容纳的大小 (%2 MiB)。</translation>
    </message>
    <message>
        <source>%1 was not imported: %2 in it is larger than a display takes (%3 MiB).</source>
        <translation>未导入 %1：其中的 %2 超过了显示屏可接受的大小 (%3 MiB)。</translation>
    </message>
    <message>
        <source>%1 was not opened: the configuration is still being read from the display.</source>
        <translation>未打开 %1：仍在从显示屏读取配置。</translation>
    </message>
    <message>
        <source>no configuration is open</source>
        <translation>没有打开的配置</translation>
    </message>
    <message>
        <source>the screen is not in the configuration</source>
        <translation>该屏幕不在配置中</translation>
    </message>
    <message>
        <source>the layer is not in the configuration</source>
        <translation>该图层不在配置中</translation>
    </message>
    <message>
        <source>Could not open %1: the file ends early, part of it is missing.</source>
        <translation>无法打开 %1：文件提前结束，缺少一部分。</translation>
    </message>
    <message>
        <source>%1 was not imported: the file ends early, part of it is missing.</source>
        <translation>未导入 %1：文件提前结束，缺少一部分。</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <translation>未打开 %1</translation>
    </message>
    <message>
        <source>The configuration read from the display was not opened</source>
        <translation>未打开从显示屏读取的配置</translation>
    </message>
    <message>
        <source>The device settings read from the display were not opened</source>
        <translation>未打开从显示屏读取的设备设置</translation>
    </message>
    <message>
        <source>The channel preferences could not be written to the display: %1 cannot be read</source>
        <translation>无法将通道偏好设置写入显示屏：无法读取 %1</translation>
    </message>
    <message>
        <source>The display did not take it (%1); nothing was done.</source>
        <translation>显示屏未接受（%1）；未执行任何操作。</translation>
    </message>
    <message>
        <source>Could not save the configuration</source>
        <translation>无法保存配置</translation>
    </message>
    <message>
        <source>The question whether to save the configuration was withdrawn: that configuration was replaced or closed meanwhile.</source>
        <translation>是否保存配置的询问已撤回：该配置在此期间已被替换或关闭。</translation>
    </message>
    <message>
        <source>Could not open %1: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>The configuration will be written once the files being checked are stored or refused.</source>
        <translation>正在检查的文件保存或被拒绝后，将写入配置。</translation>
    </message>
    <message>
        <source>Nothing was written: another configuration was opened while files were checked.</source>
        <translation>未写入任何内容：检查文件期间打开了另一个配置。</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Connect a display to set its time zone.</source>
        <translation>连接显示屏以设置其时区。</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>The display is locked.</source>
        <translation>显示屏已锁定。</translation>
    </message>
    <message>
        <source>The display is not locked.</source>
        <translation>显示屏未锁定。</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>解锁设备</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>锁定设备</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsNote</name>
    <message>
        <source>The display&apos;s settings show here once they have been read from the display.</source>
        <translation>从显示屏读取设置后，其设置将显示在此处。</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsSaveButton</name>
    <message>
        <source>Unsaved changes: the display keeps its previous settings until they are saved.</source>
        <translation>有未保存的更改：保存之前，显示屏将保留之前的设置。</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Test Functions</source>
        <translation>测试功能</translation>
    </message>
    <message>
        <source>Audio Tests</source>
        <translation>音频测试</translation>
    </message>
    <message>
        <source>Left Speaker</source>
        <translation>左扬声器</translation>
    </message>
    <message>
        <source>Right Speaker</source>
        <translation>右扬声器</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Music Control</source>
        <translation>音乐控制</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Connect a display to run its tests.</source>
        <translation>连接显示屏以运行其测试。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Raised on the display</source>
        <translation>已在显示屏上触发</translation>
    </message>
    <message>
        <source>The display did not take the event</source>
        <translation>显示屏未接受该事件</translation>
    </message>
    <message>
        <source>The display did not take the event: %1</source>
        <translation>显示屏未接受该事件：%1</translation>
    </message>
</context>
<context>
    <name>DisplayAssetSetup</name>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>图像 (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>DisplayBrightnessSetup</name>
    <message>
        <source>Brightness Control</source>
        <translation>亮度控制</translation>
    </message>
</context>
<context>
    <name>DisplayFontSetup</name>
    <message>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Fonts (*.ttf)</source>
        <translation>字体 (*.ttf)</translation>
    </message>
    <message>
        <source>Remove Unused Fonts</source>
        <translation>移除未使用的字体</translation>
    </message>
</context>
<context>
    <name>DisplayLayersSetup</name>
    <message>
        <source>Layer Editor</source>
        <translation>图层编辑器</translation>
    </message>
    <message>
        <source>Tavrel Layer Files (*.vxlayer)</source>
        <translation>Tavrel 图层文件 (*.vxlayer)</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新建图层</translation>
    </message>
    <message>
        <source>Delete Layer</source>
        <translation>删除图层</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>复制图层</translation>
    </message>
    <message>
        <source>Copy of </source>
        <translation>副本 - </translation>
    </message>
</context>
<context>
    <name>DisplayMediaSetup</name>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Media (*.mp3 *.mp4 *.wav)</source>
        <translation>媒体 (*.mp3 *.mp4 *.wav)</translation>
    </message>
</context>
<context>
    <name>DisplayNavigationSetup</name>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
</context>
<context>
    <name>DisplayOverlaySetup</name>
    <message>
        <source>Overlay Editor</source>
        <translation>叠加层编辑器</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>新建叠加层</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>添加叠加层配置</translation>
    </message>
</context>
<context>
    <name>DisplayScreenSetup</name>
    <message>
        <source>Screen Editor</source>
        <translation>屏幕编辑器</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>新建屏幕</translation>
    </message>
    <message>
        <source>Preview On Device</source>
        <translation>在设备上预览</translation>
    </message>
    <message>
        <source>Tavrel Screen Files (*.vxscreen)</source>
        <translation>Tavrel 屏幕文件 (*.vxscreen)</translation>
    </message>
    <message>
        <source>[DEV] Edit Static Screens</source>
        <translation>[DEV] 编辑静态屏幕</translation>
    </message>
</context>
<context>
    <name>DragTimingView</name>
    <message>
        <source>Drag Race Timing</source>
        <translation>直线加速计时</translation>
    </message>
    <message>
        <source>Time Slip</source>
        <translation>成绩单</translation>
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
        <translation>1/8 英里</translation>
    </message>
    <message>
        <source>1/8 mile speed</source>
        <translation>1/8 英里速度</translation>
    </message>
    <message>
        <source>1/4 mile</source>
        <translation>1/4 英里</translation>
    </message>
    <message>
        <source>1/4 mile speed</source>
        <translation>1/4 英里速度</translation>
    </message>
</context>
<context>
    <name>EnumAssociations</name>
    <message>
        <source>Enum Associations</source>
        <translation>枚举关联</translation>
    </message>
    <message>
        <source>Add Association</source>
        <translation>添加关联</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>Firmware Upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Choose a firmware image</source>
        <translation>选择固件映像</translation>
    </message>
    <message>
        <source>Firmware images (*.%1)</source>
        <translation>固件映像 (*.%1)</translation>
    </message>
    <message>
        <source>Display firmware</source>
        <translation>显示屏固件</translation>
    </message>
    <message>
        <source>No display connected</source>
        <translation>未连接显示屏</translation>
    </message>
    <message>
        <source>Supported firmware</source>
        <translation>支持的固件</translation>
    </message>
    <message>
        <source>%1 and its updates</source>
        <translation>%1 及其更新</translation>
    </message>
    <message>
        <source>Downloaded update</source>
        <translation>已下载的更新</translation>
    </message>
    <message>
        <source>%1, newer than the display&apos;s</source>
        <translation>%1，比显示屏上的更新</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>安装 %1</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Install From File...</source>
        <translation>从文件安装...</translation>
    </message>
    <message>
        <source>Waiting for the display to install the firmware...</source>
        <translation>正在等待显示屏安装固件...</translation>
    </message>
</context>
<context>
    <name>FragmentFileDialog</name>
    <message>
        <source>Alarm Config (*.alarm)</source>
        <translation>报警配置 (*.alarm)</translation>
    </message>
    <message>
        <source>Calibration Table (*.caltable)</source>
        <translation>标定表 (*.caltable)</translation>
    </message>
    <message>
        <source>Logging Group (*.lgrp)</source>
        <translation>记录组 (*.lgrp)</translation>
    </message>
    <message>
        <source>Math Expression Files (*.mathexpr)</source>
        <translation>数学表达式文件 (*.mathexpr)</translation>
    </message>
    <message>
        <source>Math Expression Group Files (*.mathexprg)</source>
        <translation>数学表达式组文件 (*.mathexprg)</translation>
    </message>
    <message>
        <source>Virtual Input Group (*.vigp)</source>
        <translation>虚拟输入组 (*.vigp)</translation>
    </message>
    <message>
        <source>LIN Frame (*.linf)</source>
        <translation>LIN 帧 (*.linf)</translation>
    </message>
    <message>
        <source>OBD2 Config Files (*.obd2cfg)</source>
        <translation>OBD2 配置文件 (*.obd2cfg)</translation>
    </message>
    <message>
        <source>OBD2 Service Files (*.obd2svc)</source>
        <translation>OBD2 服务文件 (*.obd2svc)</translation>
    </message>
    <message>
        <source>OBD2 Server Config Files (*.obd2srv)</source>
        <translation>OBD2 服务器配置文件 (*.obd2srv)</translation>
    </message>
    <message>
        <source>Telemetry Config Files (*.telcfg)</source>
        <translation>遥测配置文件 (*.telcfg)</translation>
    </message>
    <message>
        <source>Track Setup Files (*.tvtrk)</source>
        <translation>赛道设置文件 (*.tvtrk)</translation>
    </message>
    <message>
        <source>Tavrel CAN Tx Data Set files (*.vxcantx)</source>
        <translation>Tavrel CAN Tx 数据集文件 (*.vxcantx)</translation>
    </message>
    <message>
        <source>Tavrel CAN Rx Data Set files (*.vxcanrx)</source>
        <translation>Tavrel CAN Rx 数据集文件 (*.vxcanrx)</translation>
    </message>
    <message>
        <source>Table (*.table)</source>
        <translation>表格 (*.table)</translation>
    </message>
</context>
<context>
    <name>FrequencyChannelView</name>
    <message>
        <source>Frequency Inputs</source>
        <translation>频率输入</translation>
    </message>
    <message>
        <source>Frequency Channel %1</source>
        <translation>频率通道 %1</translation>
    </message>
</context>
<context>
    <name>GaugeListEditor</name>
    <message>
        <source>Centre Pivot</source>
        <translation>轴心居中</translation>
    </message>
    <message>
        <source>Horiz-Centre Pivot</source>
        <translation>轴心水平居中</translation>
    </message>
    <message>
        <source>Vert-Centre Pivot</source>
        <translation>轴心垂直居中</translation>
    </message>
    <message>
        <source>Move Pivot Left ½ px</source>
        <translation>轴心左移 ½ px</translation>
    </message>
    <message>
        <source>Move Pivot Right ½ px</source>
        <translation>轴心右移 ½ px</translation>
    </message>
    <message>
        <source>Move Pivot Up ½ px</source>
        <translation>轴心上移 ½ px</translation>
    </message>
    <message>
        <source>Move Pivot Down ½ px</source>
        <translation>轴心下移 ½ px</translation>
    </message>
    <message>
        <source>Reset size</source>
        <translation>重置大小</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>对齐网格</translation>
    </message>
    <message>
        <source>Gauge Menu</source>
        <translation>仪表菜单</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>新建仪表</translation>
    </message>
    <message>
        <source>Pivot menu</source>
        <translation>枢轴菜单</translation>
    </message>
    <message>
        <source>Size menu</source>
        <translation>尺寸菜单</translation>
    </message>
</context>
<context>
    <name>GaugeTestSlider</name>
    <message>
        <source>Test Slider</source>
        <translation>测试滑块</translation>
    </message>
</context>
<context>
    <name>HelpPresenter</name>
    <message>
        <source>the documentation</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示屏</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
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
        <translation>加速度计滤波 (%)</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>陀螺仪滤波 (%)</translation>
    </message>
    <message>
        <source>Zero calibration: with the vehicle standing level, the display takes its current readings as zero.</source>
        <translation>零点校准：在车辆水平静止时，显示屏将当前读数作为零点。</translation>
    </message>
    <message>
        <source>Zero Calibrate</source>
        <translation>零点校准</translation>
    </message>
    <message>
        <source>Zero calibration sent to the display</source>
        <translation>零点校准已发送到显示屏</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>加速度计</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>陀螺仪</translation>
    </message>
</context>
<context>
    <name>LapTimingView</name>
    <message>
        <source>Lap Timing</source>
        <translation>圈速计时</translation>
    </message>
    <message>
        <source>Import Track File</source>
        <translation>导入赛道文件</translation>
    </message>
    <message>
        <source>Track files (*.trk)</source>
        <translation>赛道文件 (*.trk)</translation>
    </message>
    <message>
        <source>Export Track File</source>
        <translation>导出赛道文件</translation>
    </message>
    <message>
        <source>Select the file to use at start-up below and tick &quot;Startup File&quot;.</source>
        <translation>在下方选择启动时使用的文件，并勾选“启动文件”。</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>赛道文件</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>No track files. The display&apos;s track files show here after reading it, or import one.</source>
        <translation>没有赛道文件。读取显示屏后，其赛道文件将显示在此处；也可以导入一个文件。</translation>
    </message>
    <message>
        <source>Note: files only visible after reading device</source>
        <translation>注意：读取设备后才能看到文件</translation>
    </message>
    <message>
        <source>Unknown location</source>
        <translation>未知位置</translation>
    </message>
    <message>
        <source>(Startup File)</source>
        <translation>(启动文件)</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>启动文件</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select a track file to see its record.</source>
        <translation>选择一个赛道文件以查看其记录。</translation>
    </message>
    <message>
        <source>The file holds no readable track record.</source>
        <translation>该文件没有可读取的赛道记录。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>纬度 (°)</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>经度 (°)</translation>
    </message>
    <message>
        <source>Best Lap Time</source>
        <translation>最佳圈速</translation>
    </message>
    <message>
        <source>Sector #</source>
        <translation>分段 #</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message>
        <source>on the display only, no copy on this computer</source>
        <translation>仅在显示屏上，此计算机上没有副本</translation>
    </message>
</context>
<context>
    <name>Lin</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>调度表</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>添加帧</translation>
    </message>
    <message>
        <source>Export Frame</source>
        <translation>导出帧</translation>
    </message>
    <message>
        <source>Import Frame</source>
        <translation>导入帧</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>添加信号</translation>
    </message>
    <message>
        <source>Bit Offset</source>
        <translation>位偏移</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>小端序</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>大端序</translation>
    </message>
</context>
<context>
    <name>LiveData</name>
    <message>
        <source>Live Plots</source>
        <translation>实时曲线</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>数据通道</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>一小时以前</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>事件列表</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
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
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LockUnlockDialog</name>
    <message>
        <source>Unlock Device</source>
        <translation>解锁设备</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>锁定设备</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Code cannot be empty</source>
        <translation>代码不能为空</translation>
    </message>
    <message>
        <source>Please confirm the code</source>
        <translation>请确认代码</translation>
    </message>
    <message>
        <source>Codes do not match</source>
        <translation>代码不匹配</translation>
    </message>
    <message>
        <source>Enter the lock code:</source>
        <translation>输入锁定代码：</translation>
    </message>
    <message>
        <source>Enter a new lock code:</source>
        <translation>输入新的锁定代码：</translation>
    </message>
    <message>
        <source>Confirm lock code:</source>
        <translation>确认锁定代码：</translation>
    </message>
    <message>
        <source>If this code is lost, a factory reset will be required to regain access.</source>
        <translation>如果丢失此代码，需要恢复出厂设置才能重新获得访问权限。</translation>
    </message>
</context>
<context>
    <name>Logging</name>
    <message>
        <source>Logging</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>导出组</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>导入组</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>开始条件</translation>
    </message>
    <message>
        <source>Stop Conditions</source>
        <translation>停止条件</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>记录的通道</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>所有通道</translation>
    </message>
    <message>
        <source>Add All Live Data Channels at</source>
        <translation>按以下速率添加所有实时数据通道</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>记录的事件</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>%1 is logged in this group already</source>
        <translation>%1 已在此组中记录</translation>
    </message>
</context>
<context>
    <name>LogsDownload</name>
    <message>
        <source>Unknown size</source>
        <translation>大小未知</translation>
    </message>
    <message>
        <source>Failed to fetch available logs</source>
        <translation>无法获取可用日志</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>All logs deleted</source>
        <translation>已删除所有日志</translation>
    </message>
    <message>
        <source>Failed to delete logs</source>
        <translation>删除日志失败</translation>
    </message>
    <message>
        <source>Log deleted</source>
        <translation>日志已删除</translation>
    </message>
    <message>
        <source>Failed to delete log</source>
        <translation>删除日志失败</translation>
    </message>
    <message>
        <source>Available Logs</source>
        <translation>可用日志</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <translation>已用 %1 / 共 %2</translation>
    </message>
    <message>
        <source>Storage info unavailable</source>
        <translation>存储信息不可用</translation>
    </message>
    <message>
        <source>Finish current log</source>
        <translation>结束当前日志</translation>
    </message>
    <message>
        <source>Failed to refresh logs</source>
        <translation>刷新日志失败</translation>
    </message>
    <message>
        <source>Refresh logs</source>
        <translation>刷新日志</translation>
    </message>
    <message>
        <source>Delete all logs from device</source>
        <translation>从设备删除所有日志</translation>
    </message>
    <message>
        <source>View in browser</source>
        <translation>在浏览器中查看</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>下载日志</translation>
    </message>
    <message>
        <source>Please select a download folder</source>
        <translation>请选择下载文件夹</translation>
    </message>
    <message>
        <source>Failed to start download</source>
        <translation>无法开始下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to cancel download</source>
        <translation>无法取消下载</translation>
    </message>
    <message>
        <source>Download canceled</source>
        <translation>下载已取消</translation>
    </message>
    <message>
        <source>Delete log from device</source>
        <translation>从设备删除日志</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>选择下载文件夹</translation>
    </message>
    <message>
        <source>Download folder updated</source>
        <translation>下载文件夹已更新</translation>
    </message>
    <message>
        <source>Invalid folder selected</source>
        <translation>所选文件夹无效</translation>
    </message>
    <message>
        <source>Folder selection canceled</source>
        <translation>已取消选择文件夹</translation>
    </message>
    <message>
        <source>Delete all logs</source>
        <translation>删除所有日志</translation>
    </message>
    <message>
        <source>Delete every log from the display? This cannot be undone.</source>
        <translation>要从显示屏删除所有日志吗？此操作无法撤销。</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete log</source>
        <translation>删除日志</translation>
    </message>
    <message>
        <source>Delete the log %1 from the display? This cannot be undone.</source>
        <translation>要从显示屏删除日志 %1 吗？此操作无法撤销。</translation>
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
        <translation>打开配置文件</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Save As Configuration File</source>
        <translation>另存配置文件</translation>
    </message>
    <message>
        <source>Close Configuration</source>
        <translation>关闭配置</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>从设备读取</translation>
    </message>
    <message>
        <source>Write to device [F4]</source>
        <translation>写入设备 [F4]</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>解锁设备</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Device Locked!</source>
        <translation>设备已锁定！</translation>
    </message>
    <message>
        <source>Config Synced</source>
        <translation>配置已同步</translation>
    </message>
    <message>
        <source>Config Unsynced</source>
        <translation>配置未同步</translation>
    </message>
    <message>
        <source>Error Loading Page</source>
        <translation>页面加载错误</translation>
    </message>
    <message>
        <source>Live Data (%1 Hz)</source>
        <translation>实时数据 (%1 Hz)</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>测试版</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>打开配置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Close Config</source>
        <translation>关闭配置</translation>
    </message>
    <message>
        <source>Read from Display</source>
        <translation>从显示屏读取</translation>
    </message>
    <message>
        <source>Write to Display</source>
        <translation>写入显示屏</translation>
    </message>
    <message>
        <source>Channel Preferences</source>
        <translation>通道首选项</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Wi-Fi 设置</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>蓝牙设置</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>遥测凭据</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>连接模式</translation>
    </message>
    <message>
        <source>Unlock Device</source>
        <translation>解锁设备</translation>
    </message>
    <message>
        <source>Lock Device</source>
        <translation>锁定设备</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Show Live Data</source>
        <translation>显示实时数据</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>用户通道</translation>
    </message>
    <message>
        <source>User Events</source>
        <translation>用户事件</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>用户枚举</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>枚举关联</translation>
    </message>
    <message>
        <source>Inputs/Outputs</source>
        <translation>输入/输出</translation>
    </message>
    <message>
        <source>RS232 Console</source>
        <translation>RS232 控制台</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>频率输入</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>模拟输入</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>虚拟输入</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Shift Lights</source>
        <translation>换挡灯</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Conditional Logic</source>
        <translation>条件逻辑</translation>
    </message>
    <message>
        <source>Switch Logic</source>
        <translation>开关逻辑</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>持久通道</translation>
    </message>
    <message>
        <source>PID Control</source>
        <translation>PID 控制</translation>
    </message>
    <message>
        <source>Track Setup</source>
        <translation>赛道设置</translation>
    </message>
    <message>
        <source>Lap Timing</source>
        <translation>圈速计时</translation>
    </message>
    <message>
        <source>Drag Race Timing</source>
        <translation>直线加速计时</translation>
    </message>
    <message>
        <source>Speed Fusion</source>
        <translation>速度融合</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>数学运算</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>里程表</translation>
    </message>
    <message>
        <source>IMU</source>
        <translation>IMU</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Voice Comms</source>
        <translation>语音通信</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>文字聊天</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示屏</translation>
    </message>
    <message>
        <source>Screen Editor</source>
        <translation>屏幕编辑器</translation>
    </message>
    <message>
        <source>Layer Editor</source>
        <translation>图层编辑器</translation>
    </message>
    <message>
        <source>Overlay Editor</source>
        <translation>叠加层编辑器</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>亮度控制</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Test Functions</source>
        <translation>测试功能</translation>
    </message>
    <message>
        <source>Live Plots</source>
        <translation>实时曲线</translation>
    </message>
    <message>
        <source>Upload Crash Report</source>
        <translation>上传崩溃报告</translation>
    </message>
    <message>
        <source>Download Debug File</source>
        <translation>下载调试文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Datasheets</source>
        <translation>数据手册</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Localhost Only</source>
        <translation>仅 localhost</translation>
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
        <translation>输入数量</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>微分</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Compiler Output [%1]:</source>
        <translation>编译器输出 [%1]:</translation>
    </message>
</context>
<context>
    <name>MathsConfig</name>
    <message>
        <source>Math</source>
        <translation>数学运算</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>One</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>七</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>八</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>九</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>十</translation>
    </message>
    <message>
        <source>Expression Language Documentation</source>
        <translation>表达式语言文档</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>保存组</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>导入组</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>添加表达式</translation>
    </message>
    <message>
        <source>Save Expression</source>
        <translation>保存表达式</translation>
    </message>
    <message>
        <source>Import Expression</source>
        <translation>导入表达式</translation>
    </message>
    <message>
        <source>New Expression</source>
        <translation>新建表达式</translation>
    </message>
</context>
<context>
    <name>NumberNotes</name>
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
        <source>Changed %1 to %2: %3</source>
        <translation>已将 %1 改为 %2：%3</translation>
    </message>
    <message>
        <source>Refused %1, kept %2: %3</source>
        <translation>已拒绝 %1，保留 %2：%3</translation>
    </message>
    <message>
        <source>%1 is a whole number</source>
        <translation>%1 是整数</translation>
    </message>
    <message>
        <source>%1 has at most %2 decimal places</source>
        <translation>%1 最多有 %2 位小数</translation>
    </message>
    <message>
        <source>%1 is a number: digits, a sign, %2 and an exponent (e)</source>
        <translation>%1 是数字：数字、符号、%2 和指数 (e)</translation>
    </message>
</context>
<context>
    <name>Obd2ClientView</name>
    <message>
        <source>OBD2 Client Settings</source>
        <translation>OBD2 客户端设置</translation>
    </message>
    <message>
        <source>Export OBD2 Config</source>
        <translation>导出 OBD2 配置</translation>
    </message>
    <message>
        <source>Import OBD2 Config</source>
        <translation>导入 OBD2 配置</translation>
    </message>
    <message>
        <source>Poll Rate</source>
        <translation>轮询速率</translation>
    </message>
    <message>
        <source>Response Rate</source>
        <translation>响应速率</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>添加服务</translation>
    </message>
    <message>
        <source>Export Service</source>
        <translation>导出服务</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>导入服务</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Response Code</source>
        <translation>响应代码</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>此服务的 PID</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>添加 PID</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (已禁用)</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>Service Configuration</source>
        <translation>服务配置</translation>
    </message>
</context>
<context>
    <name>Obd2SupportedPids</name>
    <message>
        <source>Supported PIDs</source>
        <translation>支持的 PID</translation>
    </message>
    <message>
        <source>No PIDs reported as supported yet (waiting for vehicle response...)</source>
        <translation>尚无报告为支持的 PID (正在等待车辆响应...)</translation>
    </message>
</context>
<context>
    <name>ObjectSerializer</name>
    <message>
        <source>The style was not saved</source>
        <translation>样式未保存</translation>
    </message>
</context>
<context>
    <name>OdometerSetup</name>
    <message>
        <source>Odometer</source>
        <translation>里程表</translation>
    </message>
    <message>
        <source>New reading (km)</source>
        <translation>新读数 (km)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Current ODO: %1 km</source>
        <translation>当前里程: %1 km</translation>
    </message>
    <message>
        <source>Reset challenge: %1</source>
        <translation>重置质询码: %1</translation>
    </message>
    <message>
        <source>Raising the reading needs no code. To lower it, pass the reset challenge to Tavrel support, who answer with a one-time code of six letters.</source>
        <translation>增大读数无需代码。要减小读数，请将重置质询码提供给 Tavrel 支持，他们会回复一个由六个字母组成的一次性代码。</translation>
    </message>
    <message>
        <source>Six letters</source>
        <translation>六个字母</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>OpenConfig</name>
    <message>
        <source>Open Configuration File</source>
        <translation>打开配置文件</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig *.dcf)</source>
        <translation>Tavrel 配置文件 (*.vxconfig *.dcf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>OverlayPreview</name>
    <message>
        <source>Preview over</source>
        <translation>预览叠加于</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>测试值</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>PIDControlConfig</name>
    <message>
        <source>PID Control</source>
        <translation>PID 控制</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>添加控制器</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>前馈</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>P 增益</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>I 增益</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>D 增益</translation>
    </message>
    <message>
        <source>AW Gain</source>
        <translation>AW 增益</translation>
    </message>
</context>
<context>
    <name>PersistentChannelsConfig</name>
    <message>
        <source>Persistent Channels</source>
        <translation>持久通道</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>添加通道</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Channel Preferences</source>
        <translation>通道首选项</translation>
    </message>
    <message>
        <source>Channel preferences (units, decimal places, low-pass filters and export) belong to this installation or to a display, not to a configuration. Configurations and data logs always keep values in each channel&apos;s base unit, so they can be shared between users who prefer other units.</source>
        <translation>通道首选项（单位、小数位数、低通滤波器和导出）属于本安装或显示屏，而不属于配置。配置和数据日志始终以各通道的基本单位保存数值，因此可以在偏好不同单位的用户之间共享。</translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>写入设备</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>从设备读取</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Load from File</source>
        <translation>从文件加载</translation>
    </message>
    <message>
        <source>Load Tavrel Preferences</source>
        <translation>加载 Tavrel 首选项</translation>
    </message>
    <message>
        <source>Tavrel Preference File (*.tvpref)</source>
        <translation>Tavrel 首选项文件 (*.tvpref)</translation>
    </message>
</context>
<context>
    <name>QuitGate</name>
    <message>
        <source>The latest settings were not saved: %1. Make room and quit again to keep them, or quit again to leave without them.</source>
        <translation>最新设置未保存：%1。腾出空间后再次退出即可保留；直接再次退出则不保存而退出。</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>Invalid release history</source>
        <translation>发行历史无效</translation>
    </message>
</context>
<context>
    <name>SaveConfig</name>
    <message>
        <source>Save Configuration File</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Tavrel Config Files (*.vxconfig)</source>
        <translation>Tavrel 配置文件 (*.vxconfig)</translation>
    </message>
</context>
<context>
    <name>SchemaHints</name>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=最高，10=最低)</translation>
    </message>
    <message>
        <source>(A*256+B)/4-40</source>
        <translation>(A*256+B)/4-40</translation>
    </message>
    <message>
        <source>(Abort run if speed drops below this threshold)</source>
        <translation>(速度低于此阈值时中止本次运行)</translation>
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
        <translation>11 位</translation>
    </message>
    <message>
        <source>29 Bit</source>
        <translation>29 位</translation>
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
        <translation>AW 增益</translation>
    </message>
    <message>
        <source>AW Negative Limit</source>
        <translation>AW 负限值</translation>
    </message>
    <message>
        <source>AW Output</source>
        <translation>AW 输出</translation>
    </message>
    <message>
        <source>AW Positive Limit</source>
        <translation>AW 正限值</translation>
    </message>
    <message>
        <source>Accel Slip Threshold (m/s²)</source>
        <translation>加速打滑阈值 (m/s²)</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>加速度计</translation>
    </message>
    <message>
        <source>Accelerometer Filter (%)</source>
        <translation>加速度计滤波 (%)</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Acknowledge Event</source>
        <translation>确认事件</translation>
    </message>
    <message>
        <source>Act as Bluetooth Speaker (A2DP Sink)</source>
        <translation>作为蓝牙音箱 (A2DP 接收端)</translation>
    </message>
    <message>
        <source>Act as Network Manager</source>
        <translation>作为网络管理器</translation>
    </message>
    <message>
        <source>Active High</source>
        <translation>高电平有效</translation>
    </message>
    <message>
        <source>Active Inside Range</source>
        <translation>范围内有效</translation>
    </message>
    <message>
        <source>Active Low</source>
        <translation>低电平有效</translation>
    </message>
    <message>
        <source>Active Outside Range</source>
        <translation>范围外有效</translation>
    </message>
    <message>
        <source>Active When</source>
        <translation>有效条件</translation>
    </message>
    <message>
        <source>Add Angle-Value Map</source>
        <translation>添加角度-数值映射</translation>
    </message>
    <message>
        <source>Add Color Range</source>
        <translation>添加颜色范围</translation>
    </message>
    <message>
        <source>Add Condition Set</source>
        <translation>添加条件集</translation>
    </message>
    <message>
        <source>Add Controller</source>
        <translation>添加控制器</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>添加枚举</translation>
    </message>
    <message>
        <source>Add Expression</source>
        <translation>添加表达式</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>添加帧</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图像</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>添加输入</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>添加图层</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>添加线</translation>
    </message>
    <message>
        <source>Add Message</source>
        <translation>添加报文</translation>
    </message>
    <message>
        <source>Add Message Trigger</source>
        <translation>添加消息触发器</translation>
    </message>
    <message>
        <source>Add Overlay Config</source>
        <translation>添加叠加层配置</translation>
    </message>
    <message>
        <source>Add PID</source>
        <translation>添加 PID</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>添加快捷消息</translation>
    </message>
    <message>
        <source>Add Service</source>
        <translation>添加服务</translation>
    </message>
    <message>
        <source>Add Signal</source>
        <translation>添加信号</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>添加状态</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>添加表格</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>添加赛道</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>添加值</translation>
    </message>
    <message>
        <source>Add Vertex</source>
        <translation>添加顶点</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>添加区域</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Always False</source>
        <translation>始终为假</translation>
    </message>
    <message>
        <source>Always True</source>
        <translation>始终为真</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>始终可见</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>And</source>
        <translation>与</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>角度 (°)</translation>
    </message>
    <message>
        <source>Angle-Value Map</source>
        <translation>角度-数值映射</translation>
    </message>
    <message>
        <source>Append Channel Value</source>
        <translation>附加通道值</translation>
    </message>
    <message>
        <source>Arm Conditions</source>
        <translation>预备条件</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>关联</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Auto Acknowledge</source>
        <translation>自动确认</translation>
    </message>
    <message>
        <source>Auto Acknowledge Duration (s)</source>
        <translation>自动确认时长 (s)</translation>
    </message>
    <message>
        <source>Automatically erase old logs to make room for new logs</source>
        <translation>自动删除旧日志，为新日志腾出空间</translation>
    </message>
    <message>
        <source>Back Screen</source>
        <translation>返回上一屏幕</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>条形</translation>
    </message>
    <message>
        <source>Bar Colour</source>
        <translation>条形颜色</translation>
    </message>
    <message>
        <source>Base Brightness</source>
        <translation>基础亮度</translation>
    </message>
    <message>
        <source>Batch PID Requests</source>
        <translation>批量 PID 请求</translation>
    </message>
    <message>
        <source>Baud Rate (bps)</source>
        <translation>波特率 (bps)</translation>
    </message>
    <message>
        <source>Bg Colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>大端序</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Bit Start</source>
        <translation>起始位</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Brightness %</source>
        <translation>亮度 %</translation>
    </message>
    <message>
        <source>Brightness Control</source>
        <translation>亮度控制</translation>
    </message>
    <message>
        <source>Brightness Mode</source>
        <translation>亮度模式</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>亮度表</translation>
    </message>
    <message>
        <source>Broadcast Listen Address (hex)</source>
        <translation>广播监听地址 (十六进制)</translation>
    </message>
    <message>
        <source>Broadcast Priority:</source>
        <translation>广播优先级：</translation>
    </message>
    <message>
        <source>Bus Groups</source>
        <translation>总线组</translation>
    </message>
    <message>
        <source>Bus Summary</source>
        <translation>总线摘要</translation>
    </message>
    <message>
        <source>By Distance</source>
        <translation>按距离</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>Byte Count</source>
        <translation>字节数</translation>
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
        <translation>CAN ID 掩码</translation>
    </message>
    <message>
        <source>CANOpen</source>
        <translation>CANOpen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>标定点</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Can Buses</source>
        <translation>CAN 总线</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>单元格</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Channel Increments</source>
        <translation>通道增量</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>通道类型</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Checksum Type</source>
        <translation>校验和类型</translation>
    </message>
    <message>
        <source>Clamp Maximum</source>
        <translation>限制最大值</translation>
    </message>
    <message>
        <source>Clamp Minimum</source>
        <translation>限制最小值</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Color Channel</source>
        <translation>颜色通道</translation>
    </message>
    <message>
        <source>Color Ranges</source>
        <translation>颜色范围</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>颜色类型</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Colour Fade</source>
        <translation>颜色渐变</translation>
    </message>
    <message>
        <source>Column Axis</source>
        <translation>列轴</translation>
    </message>
    <message>
        <source>Column Axis Channel</source>
        <translation>列轴通道</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Condition Becoming True</source>
        <translation>条件变为真</translation>
    </message>
    <message>
        <source>Condition Groups</source>
        <translation>条件组</translation>
    </message>
    <message>
        <source>Condition Sets</source>
        <translation>条件集</translation>
    </message>
    <message>
        <source>Condition Types</source>
        <translation>条件类型</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Configs</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Configuration Writing</source>
        <translation>正在写入配置</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>常量</translation>
    </message>
    <message>
        <source>Constant Channel Values</source>
        <translation>固定通道值</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Control Channel</source>
        <translation>控制通道</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>控制模式</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Cropped Circular Image</source>
        <translation>圆形裁剪图像</translation>
    </message>
    <message>
        <source>Cropped Image</source>
        <translation>裁剪图像</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom Channels</source>
        <translation>自定义通道</translation>
    </message>
    <message>
        <source>Custom Line</source>
        <translation>自定义线</translation>
    </message>
    <message>
        <source>D Gain</source>
        <translation>D 增益</translation>
    </message>
    <message>
        <source>D Negative Limit</source>
        <translation>D 负限值</translation>
    </message>
    <message>
        <source>D Output</source>
        <translation>D 输出</translation>
    </message>
    <message>
        <source>D Positive Limit</source>
        <translation>D 正限值</translation>
    </message>
    <message>
        <source>DBC Signal Name</source>
        <translation>DBC 信号名</translation>
    </message>
    <message>
        <source>DBC Units</source>
        <translation>DBC 单位</translation>
    </message>
    <message>
        <source>Data Mode</source>
        <translation>数据模式</translation>
    </message>
    <message>
        <source>Data Set</source>
        <translation>数据集</translation>
    </message>
    <message>
        <source>Data Set Messages</source>
        <translation>数据集报文</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Dec. Places</source>
        <translation>小数位</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Decode Formula</source>
        <translation>解码公式</translation>
    </message>
    <message>
        <source>Decode Mode</source>
        <translation>解码模式</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>递减</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Default Location</source>
        <translation>默认位置</translation>
    </message>
    <message>
        <source>Delete Trigger</source>
        <translation>删除触发器</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>微分</translation>
    </message>
    <message>
        <source>Derivative Mode</source>
        <translation>微分模式</translation>
    </message>
    <message>
        <source>Derivative of Error</source>
        <translation>误差微分</translation>
    </message>
    <message>
        <source>Derivative of Measurement</source>
        <translation>测量值微分</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Detection Mode</source>
        <translation>检测模式</translation>
    </message>
    <message>
        <source>Detection Radius (m)</source>
        <translation>检测半径 (m)</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>表盘</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>数字通道</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Disable Channel</source>
        <translation>禁用通道</translation>
    </message>
    <message>
        <source>Disable Input</source>
        <translation>禁用输入</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Disabled Output Value</source>
        <translation>禁用时输出值</translation>
    </message>
    <message>
        <source>Display Max</source>
        <translation>显示最大值</translation>
    </message>
    <message>
        <source>Display Min</source>
        <translation>显示最小值</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Do Not Set Location</source>
        <translation>不设置位置</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Drag Timing Config</source>
        <translation>直线加速计时配置</translation>
    </message>
    <message>
        <source>Drive Speed (kph)</source>
        <translation>行驶速度 (km/h)</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Enable Bus Termination</source>
        <translation>启用总线终端电阻</translation>
    </message>
    <message>
        <source>Enable LIN Bus</source>
        <translation>启用 LIN 总线</translation>
    </message>
    <message>
        <source>Enable Speed Fusion</source>
        <translation>启用速度融合</translation>
    </message>
    <message>
        <source>Enable Text Communication</source>
        <translation>启用文字通信</translation>
    </message>
    <message>
        <source>Enable Voice Communication</source>
        <translation>启用语音通信</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Enabled When</source>
        <translation>启用条件</translation>
    </message>
    <message>
        <source>Encode Formula</source>
        <translation>编码公式</translation>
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
        <translation>字节序</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>增强型</translation>
    </message>
    <message>
        <source>Enum Associations</source>
        <translation>枚举关联</translation>
    </message>
    <message>
        <source>Enum Name</source>
        <translation>枚举名称</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>枚举</translation>
    </message>
    <message>
        <source>Enumeration Text</source>
        <translation>枚举文本</translation>
    </message>
    <message>
        <source>Error Channel</source>
        <translation>错误通道</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>求值</translation>
    </message>
    <message>
        <source>Evaluation Event</source>
        <translation>求值事件</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>External pull-up (Ω)</source>
        <translation>外部上拉 (Ω)</translation>
    </message>
    <message>
        <source>FF Output</source>
        <translation>FF 输出</translation>
    </message>
    <message>
        <source>FL Driven</source>
        <translation>左前驱动</translation>
    </message>
    <message>
        <source>FL Speed (kph)</source>
        <translation>左前轮速 (km/h)</translation>
    </message>
    <message>
        <source>FR Driven</source>
        <translation>右前驱动</translation>
    </message>
    <message>
        <source>FR Speed (kph)</source>
        <translation>右前轮速 (km/h)</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Fast Channels</source>
        <translation>快速通道</translation>
    </message>
    <message>
        <source>Fast Flash</source>
        <translation>快速闪烁</translation>
    </message>
    <message>
        <source>Fast Tx Rate</source>
        <translation>快速发送速率</translation>
    </message>
    <message>
        <source>Fault Detection</source>
        <translation>故障检测</translation>
    </message>
    <message>
        <source>Feed Forward</source>
        <translation>前馈</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Selection on Startup</source>
        <translation>启动时的文件选择</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Filter (%)</source>
        <translation>滤波 (%)</translation>
    </message>
    <message>
        <source>Filter Length</source>
        <translation>滤波器长度</translation>
    </message>
    <message>
        <source>Filter Time (ms)</source>
        <translation>滤波时间 (ms)</translation>
    </message>
    <message>
        <source>Finish Line</source>
        <translation>终点线</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Fixed Message</source>
        <translation>固定消息</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Flash: On Time (ms)</source>
        <translation>闪烁：点亮时间 (ms)</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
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
        <translation>跟随通道</translation>
    </message>
    <message>
        <source>Follow Condition</source>
        <translation>跟随条件</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Force Foreground Rendering</source>
        <translation>强制前台渲染</translation>
    </message>
    <message>
        <source>Forced Condition</source>
        <translation>强制条件</translation>
    </message>
    <message>
        <source>Forced Value</source>
        <translation>强制值</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Frequency Channel</source>
        <translation>频率通道</translation>
    </message>
    <message>
        <source>Frequency Inputs</source>
        <translation>频率输入</translation>
    </message>
    <message>
        <source>From Channel</source>
        <translation>来源通道</translation>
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
        <translation>仪表类型</translation>
    </message>
    <message>
        <source>Gauges</source>
        <translation>仪表</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>挡位</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>挡位</translation>
    </message>
    <message>
        <source>Generate Lap &amp; Race Distance Channels from Speed Channel</source>
        <translation>由速度通道生成单圈距离和比赛距离通道</translation>
    </message>
    <message>
        <source>Generic Timers</source>
        <translation>通用计时器</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>大于或等于</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Gyro Filter (%)</source>
        <translation>陀螺仪滤波 (%)</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>陀螺仪</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Has MUXor</source>
        <translation>含多路复用器</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Hide After (s)</source>
        <translation>隐藏延时 (s)</translation>
    </message>
    <message>
        <source>Hide Event</source>
        <translation>隐藏事件</translation>
    </message>
    <message>
        <source>High Colour</source>
        <translation>高值颜色</translation>
    </message>
    <message>
        <source>High Input</source>
        <translation>高输入</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>高阈值</translation>
    </message>
    <message>
        <source>High Threshold [V]</source>
        <translation>高阈值 [V]</translation>
    </message>
    <message>
        <source>High Treshold</source>
        <translation>高阈值</translation>
    </message>
    <message>
        <source>Horz Align</source>
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>迟滞</translation>
    </message>
    <message>
        <source>Hysteresis Distance (m)</source>
        <translation>迟滞距离 (m)</translation>
    </message>
    <message>
        <source>Hysteresis Time (s)</source>
        <translation>迟滞时间 (s)</translation>
    </message>
    <message>
        <source>I Gain</source>
        <translation>I 增益</translation>
    </message>
    <message>
        <source>I Negative Limit</source>
        <translation>I 负限值</translation>
    </message>
    <message>
        <source>I Output</source>
        <translation>I 输出</translation>
    </message>
    <message>
        <source>I Positive Limit</source>
        <translation>I 正限值</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID Length</source>
        <translation>ID 长度</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>图像名称</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>递增</translation>
    </message>
    <message>
        <source>Inertial</source>
        <translation>惯性</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>初始值</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>输入 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>输入 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>输入 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>输入 4</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>输入通道</translation>
    </message>
    <message>
        <source>Input Count</source>
        <translation>输入数量</translation>
    </message>
    <message>
        <source>Input Value</source>
        <translation>输入值</translation>
    </message>
    <message>
        <source>Input [Hz]</source>
        <translation>输入 [Hz]</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>Integral Reset When</source>
        <translation>积分重置条件</translation>
    </message>
    <message>
        <source>Internal Tyre Sensor</source>
        <translation>胎内传感器</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>插值</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Kalman Filter Tuning</source>
        <translation>卡尔曼滤波器调节</translation>
    </message>
    <message>
        <source>Lap Distance Channel</source>
        <translation>单圈距离通道</translation>
    </message>
    <message>
        <source>Lap Timing Config</source>
        <translation>圈速计时配置</translation>
    </message>
    <message>
        <source>Lap Timing Enable</source>
        <translation>启用圈速计时</translation>
    </message>
    <message>
        <source>Lat (°)</source>
        <translation>纬度 (°)</translation>
    </message>
    <message>
        <source>Lat A (°)</source>
        <translation>纬度 A (°)</translation>
    </message>
    <message>
        <source>Lat B (°)</source>
        <translation>纬度 B (°)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Layer Group</source>
        <translation>图层组</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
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
        <translation>长度</translation>
    </message>
    <message>
        <source>Length (bytes)</source>
        <translation>长度 (字节)</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>小于</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>小于</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>LIN</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>小端序</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Log File Name Prefix</source>
        <translation>日志文件名前缀</translation>
    </message>
    <message>
        <source>Logged Channels</source>
        <translation>记录的通道</translation>
    </message>
    <message>
        <source>Logged Events</source>
        <translation>记录的事件</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>记录仪</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>逻辑</translation>
    </message>
    <message>
        <source>Logic Off Delay (ms)</source>
        <translation>逻辑关断延时 (ms)</translation>
    </message>
    <message>
        <source>Logic On Delay (ms)</source>
        <translation>逻辑接通延时 (ms)</translation>
    </message>
    <message>
        <source>Logic Output Channel</source>
        <translation>逻辑输出通道</translation>
    </message>
    <message>
        <source>Long (°)</source>
        <translation>经度 (°)</translation>
    </message>
    <message>
        <source>Long A (°)</source>
        <translation>经度 A (°)</translation>
    </message>
    <message>
        <source>Long B (°)</source>
        <translation>经度 B (°)</translation>
    </message>
    <message>
        <source>Longitudinal Accel (m/s²)</source>
        <translation>纵向加速度 (m/s²)</translation>
    </message>
    <message>
        <source>Low Colour</source>
        <translation>低值颜色</translation>
    </message>
    <message>
        <source>Low Input</source>
        <translation>低输入</translation>
    </message>
    <message>
        <source>Low Threshold</source>
        <translation>低阈值</translation>
    </message>
    <message>
        <source>Low Threshold [V]</source>
        <translation>低阈值 [V]</translation>
    </message>
    <message>
        <source>Low Treshold</source>
        <translation>低阈值</translation>
    </message>
    <message>
        <source>Lowpass Frequency (Hz)</source>
        <translation>低通频率 (Hz)</translation>
    </message>
    <message>
        <source>Lowpass Frequency Override (Hz)</source>
        <translation>低通频率覆盖 (Hz)</translation>
    </message>
    <message>
        <source>M&apos;plexing</source>
        <translation>多路复用</translation>
    </message>
    <message>
        <source>MUXed</source>
        <translation>被复用</translation>
    </message>
    <message>
        <source>MUXor</source>
        <translation>多路复用器</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>Mapping Type</source>
        <translation>映射类型</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>数学运算</translation>
    </message>
    <message>
        <source>Math Groups</source>
        <translation>数学运算组</translation>
    </message>
    <message>
        <source>Max 64 Fast Channels</source>
        <translation>最多 64 个快速通道</translation>
    </message>
    <message>
        <source>Max 64 Slow Channels</source>
        <translation>最多 64 个慢速通道</translation>
    </message>
    <message>
        <source>Max Angle (°)</source>
        <translation>最大角度 (°)</translation>
    </message>
    <message>
        <source>Max Colour</source>
        <translation>最大值颜色</translation>
    </message>
    <message>
        <source>Max Time</source>
        <translation>最长时间</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Maximum Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Message Channel</source>
        <translation>消息通道</translation>
    </message>
    <message>
        <source>Message Font Size</source>
        <translation>消息字号</translation>
    </message>
    <message>
        <source>Message Triggers</source>
        <translation>消息触发器</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>消息类型</translation>
    </message>
    <message>
        <source>Mid Band End</source>
        <translation>中间段结束</translation>
    </message>
    <message>
        <source>Mid Band Start</source>
        <translation>中间段开始</translation>
    </message>
    <message>
        <source>Mid Colour</source>
        <translation>中间颜色</translation>
    </message>
    <message>
        <source>Min Angle (°)</source>
        <translation>最小角度 (°)</translation>
    </message>
    <message>
        <source>Min Colour</source>
        <translation>最小值颜色</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Minimum Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Multi Colour</source>
        <translation>多色</translation>
    </message>
    <message>
        <source>Multi Image</source>
        <translation>多图像</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New Gauge</source>
        <translation>新建仪表</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新建图层</translation>
    </message>
    <message>
        <source>New Overlay</source>
        <translation>新建叠加层</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>新建屏幕</translation>
    </message>
    <message>
        <source>Next Layer Event</source>
        <translation>下一图层事件</translation>
    </message>
    <message>
        <source>Next Screen</source>
        <translation>下一屏幕</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Nor</source>
        <translation>或非</translation>
    </message>
    <message>
        <source>Norm Colour</source>
        <translation>正常颜色</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OBD2 Client</source>
        <translation>OBD2 客户端</translation>
    </message>
    <message>
        <source>OBD2 Server</source>
        <translation>OBD2 服务器</translation>
    </message>
    <message>
        <source>Odometer</source>
        <translation>里程表</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Off Time (ms)</source>
        <translation>熄灭时间 (ms)</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>变化时</translation>
    </message>
    <message>
        <source>On Condition</source>
        <translation>条件满足时</translation>
    </message>
    <message>
        <source>On Entered Event</source>
        <translation>进入时事件</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>事件发生时</translation>
    </message>
    <message>
        <source>On Exited Event</source>
        <translation>离开时事件</translation>
    </message>
    <message>
        <source>On Expired Event</source>
        <translation>到期时事件</translation>
    </message>
    <message>
        <source>On Logic False Output Event</source>
        <translation>逻辑输出为假时事件</translation>
    </message>
    <message>
        <source>On Logic True Output Event</source>
        <translation>逻辑输出为真时事件</translation>
    </message>
    <message>
        <source>On Max Time</source>
        <translation>达到最长时间时</translation>
    </message>
    <message>
        <source>On Timer Start</source>
        <translation>计时器启动时</translation>
    </message>
    <message>
        <source>On Timer Stop</source>
        <translation>计时器停止时</translation>
    </message>
    <message>
        <source>Opacity (%)</source>
        <translation>不透明度 (%)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>输出通道</translation>
    </message>
    <message>
        <source>Output Negative Limit</source>
        <translation>输出负限值</translation>
    </message>
    <message>
        <source>Output Offset</source>
        <translation>输出偏移</translation>
    </message>
    <message>
        <source>Output Positive Limit</source>
        <translation>输出正限值</translation>
    </message>
    <message>
        <source>Output Scalar</source>
        <translation>输出比例</translation>
    </message>
    <message>
        <source>Output Status Channel</source>
        <translation>输出状态通道</translation>
    </message>
    <message>
        <source>Output Value</source>
        <translation>输出值</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>叠加层</translation>
    </message>
    <message>
        <source>P Gain</source>
        <translation>P 增益</translation>
    </message>
    <message>
        <source>P Negative Limit</source>
        <translation>P 负限值</translation>
    </message>
    <message>
        <source>P Output</source>
        <translation>P 输出</translation>
    </message>
    <message>
        <source>P Positive Limit</source>
        <translation>P 正限值</translation>
    </message>
    <message>
        <source>PID (0-63)</source>
        <translation>PID (0-63)</translation>
    </message>
    <message>
        <source>PID (hex)</source>
        <translation>PID (十六进制)</translation>
    </message>
    <message>
        <source>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (Disabled)}</source>
        <translation>PID 0x{hex2:pid}{when:description: - $}{unless:enabled: (已禁用)}</translation>
    </message>
    <message>
        <source>PID Discovery</source>
        <translation>PID 发现</translation>
    </message>
    <message>
        <source>PID Responses</source>
        <translation>PID 响应</translation>
    </message>
    <message>
        <source>PID Width (bytes)</source>
        <translation>PID 宽度 (字节)</translation>
    </message>
    <message>
        <source>PIDs for this Service</source>
        <translation>此服务的 PID</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>密码短语</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>匹配文本</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>样式大小</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>暂停记录</translation>
    </message>
    <message>
        <source>Period (ms)</source>
        <translation>周期 (ms)</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>持久</translation>
    </message>
    <message>
        <source>Persistent Channels</source>
        <translation>持久通道</translation>
    </message>
    <message>
        <source>Pid Controllers</source>
        <translation>PID 控制器</translation>
    </message>
    <message>
        <source>Pitch Angular Rate (deg/s)</source>
        <translation>俯仰角速度 (deg/s)</translation>
    </message>
    <message>
        <source>Pivot X</source>
        <translation>轴心 X</translation>
    </message>
    <message>
        <source>Pivot Y</source>
        <translation>轴心 Y</translation>
    </message>
    <message>
        <source>Power-On Input</source>
        <translation>上电输入</translation>
    </message>
    <message>
        <source>Previous Layer Event</source>
        <translation>上一图层事件</translation>
    </message>
    <message>
        <source>Previous Screen</source>
        <translation>上一屏幕</translation>
    </message>
    <message>
        <source>Product String</source>
        <translation>产品字符串</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Pull-up</source>
        <translation>上拉</translation>
    </message>
    <message>
        <source>Push to Talk Condition Setup</source>
        <translation>一键通话条件设置</translation>
    </message>
    <message>
        <source>P{row1} - {message}</source>
        <translation>P{row1} - {message}</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>快捷消息</translation>
    </message>
    <message>
        <source>RL Driven</source>
        <translation>左后驱动</translation>
    </message>
    <message>
        <source>RL Speed (kph)</source>
        <translation>左后轮速 (km/h)</translation>
    </message>
    <message>
        <source>RR Driven</source>
        <translation>右后驱动</translation>
    </message>
    <message>
        <source>RR Speed (kph)</source>
        <translation>右后轮速 (km/h)</translation>
    </message>
    <message>
        <source>RX Address End (hex)</source>
        <translation>RX 地址结束 (十六进制)</translation>
    </message>
    <message>
        <source>RX Address Start (hex)</source>
        <translation>RX 地址开始 (十六进制)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Range Hysteresis</source>
        <translation>范围迟滞</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>左后</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>右后</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Refresh Screen</source>
        <translation>刷新屏幕</translation>
    </message>
    <message>
        <source>Repeat Hold Off Duration (s)</source>
        <translation>重复抑制时长 (s)</translation>
    </message>
    <message>
        <source>Request Interval (ms)</source>
        <translation>请求间隔 (ms)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset Condition</source>
        <translation>重置条件</translation>
    </message>
    <message>
        <source>Reset From Channel</source>
        <translation>由通道重置</translation>
    </message>
    <message>
        <source>Reset From Channel Condition</source>
        <translation>由通道重置的条件</translation>
    </message>
    <message>
        <source>Reset From Channel Event</source>
        <translation>由通道重置的事件</translation>
    </message>
    <message>
        <source>Reset From Channel Mode</source>
        <translation>由通道重置的模式</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>重置计时器</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>重置值</translation>
    </message>
    <message>
        <source>Reset Value Event</source>
        <translation>值重置事件</translation>
    </message>
    <message>
        <source>Reset Value Mode</source>
        <translation>值重置模式</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>电阻</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Row Axis</source>
        <translation>行轴</translation>
    </message>
    <message>
        <source>Row Axis Channel</source>
        <translation>行轴通道</translation>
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
        <translation>饱和上限通道</translation>
    </message>
    <message>
        <source>Sat. Min Channel</source>
        <translation>饱和下限通道</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Sector Line</source>
        <translation>分段线</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>Select Next Track Event</source>
        <translation>选择下一赛道事件</translation>
    </message>
    <message>
        <source>Select Previous Track Event</source>
        <translation>选择上一赛道事件</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Server Listen Address (hex)</source>
        <translation>服务器监听地址 (十六进制)</translation>
    </message>
    <message>
        <source>Server Response Address (hex)</source>
        <translation>服务器响应地址 (十六进制)</translation>
    </message>
    <message>
        <source>Service Hosts (Advanced)</source>
        <translation>服务主机 (高级)</translation>
    </message>
    <message>
        <source>Service ID (hex)</source>
        <translation>服务 ID (十六进制)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Set LED 0</source>
        <translation>点亮 LED 0</translation>
    </message>
    <message>
        <source>Set LED 1</source>
        <translation>点亮 LED 1</translation>
    </message>
    <message>
        <source>Set LED 10</source>
        <translation>点亮 LED 10</translation>
    </message>
    <message>
        <source>Set LED 11</source>
        <translation>点亮 LED 11</translation>
    </message>
    <message>
        <source>Set LED 12</source>
        <translation>点亮 LED 12</translation>
    </message>
    <message>
        <source>Set LED 13</source>
        <translation>点亮 LED 13</translation>
    </message>
    <message>
        <source>Set LED 14</source>
        <translation>点亮 LED 14</translation>
    </message>
    <message>
        <source>Set LED 15</source>
        <translation>点亮 LED 15</translation>
    </message>
    <message>
        <source>Set LED 2</source>
        <translation>点亮 LED 2</translation>
    </message>
    <message>
        <source>Set LED 3</source>
        <translation>点亮 LED 3</translation>
    </message>
    <message>
        <source>Set LED 4</source>
        <translation>点亮 LED 4</translation>
    </message>
    <message>
        <source>Set LED 5</source>
        <translation>点亮 LED 5</translation>
    </message>
    <message>
        <source>Set LED 6</source>
        <translation>点亮 LED 6</translation>
    </message>
    <message>
        <source>Set LED 7</source>
        <translation>点亮 LED 7</translation>
    </message>
    <message>
        <source>Set LED 8</source>
        <translation>点亮 LED 8</translation>
    </message>
    <message>
        <source>Set LED 9</source>
        <translation>点亮 LED 9</translation>
    </message>
    <message>
        <source>Set Point Channel</source>
        <translation>设定值通道</translation>
    </message>
    <message>
        <source>Set Screen</source>
        <translation>设置屏幕</translation>
    </message>
    <message>
        <source>Set Static Screen</source>
        <translation>设置静态屏幕</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Shadow Opacity (%)</source>
        <translation>阴影不透明度 (%)</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>换挡计算</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>换挡灯样式</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>简称</translation>
    </message>
    <message>
        <source>Show Event</source>
        <translation>显示事件</translation>
    </message>
    <message>
        <source>Show on Event</source>
        <translation>事件触发时显示</translation>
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
        <translation>Sigma CAN (km/h)</translation>
    </message>
    <message>
        <source>Sigma GPS (kph)</source>
        <translation>Sigma GPS (km/h)</translation>
    </message>
    <message>
        <source>Sigma Theta (rad)</source>
        <translation>Sigma Theta (rad)</translation>
    </message>
    <message>
        <source>Sigma V (kph)</source>
        <translation>Sigma V (km/h)</translation>
    </message>
    <message>
        <source>Sigma Vert (m/s²)</source>
        <translation>Sigma Vert (m/s²)</translation>
    </message>
    <message>
        <source>Sigma Wheel (kph)</source>
        <translation>Sigma 车轮 (km/h)</translation>
    </message>
    <message>
        <source>Signal Midpoint (V)</source>
        <translation>信号中点 (V)</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>有符号</translation>
    </message>
    <message>
        <source>Single Colour</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Single Value</source>
        <translation>单值</translation>
    </message>
    <message>
        <source>Slip Gate (kph)</source>
        <translation>打滑门限 (km/h)</translation>
    </message>
    <message>
        <source>Slow Channels</source>
        <translation>慢速通道</translation>
    </message>
    <message>
        <source>Slow Flash</source>
        <translation>慢速闪烁</translation>
    </message>
    <message>
        <source>Slow Tx Rate</source>
        <translation>慢速发送速率</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Speed Channel</source>
        <translation>速度通道</translation>
    </message>
    <message>
        <source>Speed Drop (km/h):</source>
        <translation>速度下降 (km/h)：</translation>
    </message>
    <message>
        <source>Speed Fusion Config</source>
        <translation>速度融合配置</translation>
    </message>
    <message>
        <source>Speed Input (km/h)</source>
        <translation>速度输入 (km/h)</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>启动画面</translation>
    </message>
    <message>
        <source>Start Angle (°)</source>
        <translation>起始角度 (°)</translation>
    </message>
    <message>
        <source>Start Condition</source>
        <translation>开始条件</translation>
    </message>
    <message>
        <source>Start Conditions</source>
        <translation>开始条件</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>起点线</translation>
    </message>
    <message>
        <source>Start Logging</source>
        <translation>开始记录</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>启动计时器</translation>
    </message>
    <message>
        <source>Starting Screen</source>
        <translation>起始屏幕</translation>
    </message>
    <message>
        <source>Startup File</source>
        <translation>启动文件</translation>
    </message>
    <message>
        <source>Startup Track Selection</source>
        <translation>启动时的赛道选择</translation>
    </message>
    <message>
        <source>Static Screens</source>
        <translation>静态屏幕</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Status Channel</source>
        <translation>状态通道</translation>
    </message>
    <message>
        <source>Status Texts</source>
        <translation>状态文本</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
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
        <translation>停止计时器</translation>
    </message>
    <message>
        <source>Subname Path</source>
        <translation>子名称路径</translation>
    </message>
    <message>
        <source>Sweep (°)</source>
        <translation>扫掠 (°)</translation>
    </message>
    <message>
        <source>Sweep Angle (°)</source>
        <translation>扫掠角度 (°)</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>系统摘要</translation>
    </message>
    <message>
        <source>TX Address (hex)</source>
        <translation>TX 地址 (十六进制)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Table Channels</source>
        <translation>表格通道</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Tavrel TPMS</source>
        <translation>Tavrel TPMS</translation>
    </message>
    <message>
        <source>Telemetry Consumer</source>
        <translation>遥测接收方</translation>
    </message>
    <message>
        <source>Telemetry Consumer Host</source>
        <translation>遥测接收方主机</translation>
    </message>
    <message>
        <source>Telemetry Credentials</source>
        <translation>遥测凭据</translation>
    </message>
    <message>
        <source>Telemetry Provider</source>
        <translation>遥测提供方</translation>
    </message>
    <message>
        <source>Telemetry Provider Host</source>
        <translation>遥测提供方主机</translation>
    </message>
    <message>
        <source>Test Value</source>
        <translation>测试值</translation>
    </message>
    <message>
        <source>Test Value Max</source>
        <translation>测试值上限</translation>
    </message>
    <message>
        <source>Test Value Min</source>
        <translation>测试值下限</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Text Communication</source>
        <translation>文字通信</translation>
    </message>
    <message>
        <source>Text Server Host</source>
        <translation>文字服务器主机</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Timer 1</source>
        <translation>计时器 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>计时器 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>计时器 3</translation>
    </message>
    <message>
        <source>Timer 4</source>
        <translation>计时器 4</translation>
    </message>
    <message>
        <source>Timer 5</source>
        <translation>计时器 5</translation>
    </message>
    <message>
        <source>Timer 6</source>
        <translation>计时器 6</translation>
    </message>
    <message>
        <source>Timer 7</source>
        <translation>计时器 7</translation>
    </message>
    <message>
        <source>Timer 8</source>
        <translation>计时器 8</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>赛道</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Transmit Events</source>
        <translation>发送事件</translation>
    </message>
    <message>
        <source>Trigger Event</source>
        <translation>触发事件</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>触发类型</translation>
    </message>
    <message>
        <source>Trip 1 Reset Event</source>
        <translation>小计里程 1 重置事件</translation>
    </message>
    <message>
        <source>Trip 2 Reset Event</source>
        <translation>小计里程 2 重置事件</translation>
    </message>
    <message>
        <source>Trip 3 Reset Event</source>
        <translation>小计里程 3 重置事件</translation>
    </message>
    <message>
        <source>Trip 4 Reset Event</source>
        <translation>小计里程 4 重置事件</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>使用默认位置</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>使用 SSL/TLS</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>用户通道</translation>
    </message>
    <message>
        <source>User Enums</source>
        <translation>用户枚举</translation>
    </message>
    <message>
        <source>Validate SSL Certificate</source>
        <translation>验证 SSL 证书</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Value Channel</source>
        <translation>数值通道</translation>
    </message>
    <message>
        <source>Value Reset Condition</source>
        <translation>值重置条件</translation>
    </message>
    <message>
        <source>Value Str</source>
        <translation>值字符串</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Valve Cap Sensor</source>
        <translation>气门帽传感器</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>变量名</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>车辆名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Vert Align</source>
        <translation>垂直对齐</translation>
    </message>
    <message>
        <source>Vertical Accel (m/s²)</source>
        <translation>垂直加速度 (m/s²)</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>顶点</translation>
    </message>
    <message>
        <source>Virtual Inputs</source>
        <translation>虚拟输入</translation>
    </message>
    <message>
        <source>Visible on Hover</source>
        <translation>悬停时可见</translation>
    </message>
    <message>
        <source>Voice Communication</source>
        <translation>语音通信</translation>
    </message>
    <message>
        <source>Voice Server Host</source>
        <translation>语音服务器主机</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Voltage Inputs</source>
        <translation>电压输入</translation>
    </message>
    <message>
        <source>Voltage Reference [V]</source>
        <translation>参考电压 [V]</translation>
    </message>
    <message>
        <source>Warning Max</source>
        <translation>警告上限</translation>
    </message>
    <message>
        <source>Warning Min</source>
        <translation>警告下限</translation>
    </message>
    <message>
        <source>When the Control Channel value is 0, low brightness is used; any other value results in high brightness being used.</source>
        <translation>控制通道值为 0 时使用低亮度；其他任何值都使用高亮度。</translation>
    </message>
    <message>
        <source>When the control channel value is between 0 and 100, it acts as the brightness level, while any values beyond this range are restricted to this range.</source>
        <translation>控制通道值在 0 到 100 之间时作为亮度级别，超出此范围的值会被限制在该范围内。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>循环</translation>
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
        <translation>偏航方向 (°)</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z 位置</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>value * 10</source>
        <translation>value * 10</translation>
    </message>
    <message>
        <source>{arrow:inputChannelId:outputChannelId|{name|New Input}}</source>
        <translation>{arrow:inputChannelId:outputChannelId|{name|新输入}}</translation>
    </message>
    <message>
        <source>{channel:channelId|Unknown Channel}</source>
        <translation>{channel:channelId|未知通道}</translation>
    </message>
    <message>
        <source>{channel:outputChannelId|Unknown Channel}</source>
        <translation>{channel:outputChannelId|未知通道}</translation>
    </message>
    <message>
        <source>{channel:outputChannel|Unknown Channel}</source>
        <translation>{channel:outputChannel|未知通道}</translation>
    </message>
    <message>
        <source>{event:triggerEvent|(Unconfigured Trigger)}</source>
        <translation>{event:triggerEvent|(未配置触发器)}</translation>
    </message>
    <message>
        <source>{message|(empty)}</source>
        <translation>{message|(空)}</translation>
    </message>
    <message>
        <source>{name|CAN Data Set}</source>
        <translation>{name|CAN 数据集}</translation>
    </message>
    <message>
        <source>{name|Condition Group}</source>
        <translation>{name|条件组}</translation>
    </message>
    <message>
        <source>{name|Logging Group}</source>
        <translation>{name|记录组}</translation>
    </message>
    <message>
        <source>{name|Math Group}</source>
        <translation>{name|数学运算组}</translation>
    </message>
    <message>
        <source>{name|New Condition}</source>
        <translation>{name|新条件}</translation>
    </message>
    <message>
        <source>{name|New Group}</source>
        <translation>{name|新组}</translation>
    </message>
    <message>
        <source>{name|New Layer}</source>
        <translation>{name|新图层}</translation>
    </message>
    <message>
        <source>{name|New Overlay}</source>
        <translation>{name|新叠加层}</translation>
    </message>
    <message>
        <source>{name|New Screen}</source>
        <translation>{name|新屏幕}</translation>
    </message>
    <message>
        <source>{name|New Table}</source>
        <translation>{name|新表格}</translation>
    </message>
    <message>
        <source>{name|PID {pid}} ({periodMs} ms)</source>
        <translation>{name|PID {pid}} ({periodMs} ms)</translation>
    </message>
    <message>
        <source>{name|Track}{unless:enabled: (Disabled)}</source>
        <translation>{name|赛道}{unless:enabled: (已禁用)}</translation>
    </message>
    <message>
        <source>{name|Zone}</source>
        <translation>{name|区域}</translation>
    </message>
    <message>
        <source>{pattern|(empty)}</source>
        <translation>{pattern|(空)}</translation>
    </message>
    <message>
        <source>{rangeStart} to {rangeEnd}</source>
        <translation>{rangeStart} 至 {rangeEnd}</translation>
    </message>
    <message>
        <source>needs 2 to 16 letters, digits, spaces, underscores or hyphens</source>
        <translation>需要 2 到 16 个字母、数字、空格、下划线或连字符</translation>
    </message>
    <message>
        <source>needs 8 to 63 characters without spaces</source>
        <translation>需要 8 到 63 个字符，不含空格</translation>
    </message>
    <message>
        <source>needs a letter or underscore followed by letters, digits and underscores</source>
        <translation>需以字母或下划线开头，后跟字母、数字和下划线</translation>
    </message>
    <message>
        <source>takes only letters, digits, underscores and hyphens</source>
        <translation>只能包含字母、数字、下划线和连字符</translation>
    </message>
    <message>
        <source>Value FontSize</source>
        <translation>数值字号</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底部对齐</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>HCenter 对齐</translation>
    </message>
    <message>
        <source>Align HNone</source>
        <translation>HNone 对齐</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶部对齐</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>VCenter 对齐</translation>
    </message>
    <message>
        <source>Align VNone</source>
        <translation>VNone 对齐</translation>
    </message>
    <message>
        <source>Anti Clockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Auto Select Using GPS</source>
        <translation>使用 GPS 自动选择</translation>
    </message>
    <message>
        <source>Auto Select Using Location</source>
        <translation>按位置自动选择</translation>
    </message>
    <message>
        <source>Bit Rate 0</source>
        <translation>比特率 0</translation>
    </message>
    <message>
        <source>Bit Rate 1 Mbps</source>
        <translation>比特率 1 Mbps</translation>
    </message>
    <message>
        <source>Bit Rate 125 kbps</source>
        <translation>比特率 125 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 250 kbps</source>
        <translation>比特率 250 kbps</translation>
    </message>
    <message>
        <source>Bit Rate 500 kbps</source>
        <translation>比特率 500 kbps</translation>
    </message>
    <message>
        <source>Compressed Data</source>
        <translation>压缩数据</translation>
    </message>
    <message>
        <source>Create New File</source>
        <translation>新建文件</translation>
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
        <translation>双亮度模式</translation>
    </message>
    <message>
        <source>Dynamic Brightness Mode</source>
        <translation>动态亮度模式</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Event Logic Off</source>
        <translation>事件逻辑关闭</translation>
    </message>
    <message>
        <source>External Off</source>
        <translation>外部 关</translation>
    </message>
    <message>
        <source>Fast Rate 1 Hz</source>
        <translation>快速率 1 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 10 Hz</source>
        <translation>快速率 10 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 2 Hz</source>
        <translation>快速率 2 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 25 Hz</source>
        <translation>快速率 25 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 5 Hz</source>
        <translation>快速率 5 Hz</translation>
    </message>
    <message>
        <source>Fast Rate 50 Hz</source>
        <translation>快速率 50 Hz</translation>
    </message>
    <message>
        <source>Greater Than Or Equal To</source>
        <translation>大于或等于</translation>
    </message>
    <message>
        <source>High 15 V</source>
        <translation>高 15 V</translation>
    </message>
    <message>
        <source>Less Than Or Equal To</source>
        <translation>小于或等于</translation>
    </message>
    <message>
        <source>Log 10 Hz</source>
        <translation>记录 10 Hz</translation>
    </message>
    <message>
        <source>Log 100 Hz</source>
        <translation>记录 100 Hz</translation>
    </message>
    <message>
        <source>Log 1000 Hz</source>
        <translation>记录 1000 Hz</translation>
    </message>
    <message>
        <source>Log 2000 Hz</source>
        <translation>记录 2000 Hz</translation>
    </message>
    <message>
        <source>Log 50 Hz</source>
        <translation>记录 50 Hz</translation>
    </message>
    <message>
        <source>Log 500 Hz</source>
        <translation>记录 500 Hz</translation>
    </message>
    <message>
        <source>Low 5 V</source>
        <translation>低 5 V</translation>
    </message>
    <message>
        <source>No Gauge</source>
        <translation>无仪表</translation>
    </message>
    <message>
        <source>No Hysteresis</source>
        <translation>无迟滞</translation>
    </message>
    <message>
        <source>Non Linear</source>
        <translation>非线性</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>不等于</translation>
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
        <translation>原始数据</translation>
    </message>
    <message>
        <source>Serial Decode NEMAGps</source>
        <translation>串口解码 NEMAGps</translation>
    </message>
    <message>
        <source>Serial Decode Off</source>
        <translation>串口解码 关</translation>
    </message>
    <message>
        <source>Serial Decode Raw Console</source>
        <translation>串口解码 原始控制台</translation>
    </message>
    <message>
        <source>Single Brightness Mode</source>
        <translation>单亮度模式</translation>
    </message>
    <message>
        <source>Slow Rate 1 Hz</source>
        <translation>慢速率 1 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 10 Hz</source>
        <translation>慢速率 10 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 2 Hz</source>
        <translation>慢速率 2 Hz</translation>
    </message>
    <message>
        <source>Slow Rate 5 Hz</source>
        <translation>慢速率 5 Hz</translation>
    </message>
    <message>
        <source>Start Finish Line</source>
        <translation>起点终点线</translation>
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
        <translation>使用指定文件</translation>
    </message>
    <message>
        <source>_ 1 k Internal</source>
        <translation>_ 1 k 内部</translation>
    </message>
    <message>
        <source>{name|Service 0x{hex:serviceId}}{unless:enabled: (Disabled)}</source>
        <translation>{name|服务 0x{hex:serviceId}}{unless:enabled: (已禁用)}</translation>
    </message>
</context>
<context>
    <name>ScreenExchangeBar</name>
    <message>
        <source>Export Layer</source>
        <translation>导出图层</translation>
    </message>
    <message>
        <source>Export Screen</source>
        <translation>导出屏幕</translation>
    </message>
    <message>
        <source>Import Layer</source>
        <translation>导入图层</translation>
    </message>
    <message>
        <source>Import Screen</source>
        <translation>导入屏幕</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Export Layer...</source>
        <translation>导出图层...</translation>
    </message>
    <message>
        <source>Export Screen...</source>
        <translation>导出屏幕...</translation>
    </message>
    <message>
        <source>Import Layer...</source>
        <translation>导入图层...</translation>
    </message>
    <message>
        <source>Import Screen...</source>
        <translation>导入屏幕...</translation>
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
        <translation>串行总线设置</translation>
    </message>
</context>
<context>
    <name>SerialConsole</name>
    <message>
        <source>RS232 Console</source>
        <translation>RS232 控制台</translation>
    </message>
</context>
<context>
    <name>SerialConsoleView</name>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Following</source>
        <translation>正在跟随</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Type command and press Enter...</source>
        <translation>输入命令并按 Enter...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>NMEA / PAIR Helper</source>
        <translation>NMEA / PAIR 助手</translation>
    </message>
    <message>
        <source>PAIR062,0  or  GPGLL,...</source>
        <translation>PAIR062,0  或  GPGLL,...</translation>
    </message>
    <message>
        <source>Send NMEA</source>
        <translation>发送 NMEA</translation>
    </message>
</context>
<context>
    <name>ShiftLightView</name>
    <message>
        <source>Shift Lights</source>
        <translation>换挡灯</translation>
    </message>
    <message>
        <source>Please choose a color</source>
        <translation>请选择颜色</translation>
    </message>
    <message>
        <source>Shift Calculation</source>
        <translation>换挡计算</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>挡位</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>挡位</translation>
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
        <translation>禁用</translation>
    </message>
    <message>
        <source>Shift Pattern</source>
        <translation>换挡灯样式</translation>
    </message>
    <message>
        <source>Pattern Size</source>
        <translation>样式大小</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Brightness Table</source>
        <translation>亮度表</translation>
    </message>
</context>
<context>
    <name>SpeedFusionView</name>
    <message>
        <source>Speed Fusion</source>
        <translation>速度融合</translation>
    </message>
</context>
<context>
    <name>SqlConsoleView</name>
    <message>
        <source>Execute</source>
        <translation>执行</translation>
    </message>
</context>
<context>
    <name>SwitchesConfig</name>
    <message>
        <source>Switch Logic</source>
        <translation>开关逻辑</translation>
    </message>
    <message>
        <source>Add Switch</source>
        <translation>添加开关</translation>
    </message>
</context>
<context>
    <name>TablesSetup</name>
    <message>
        <source>Tables</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>添加表格</translation>
    </message>
</context>
<context>
    <name>TelemetryCredentials</name>
    <message>
        <source>Telemetry Credentials</source>
        <translation>遥测凭据</translation>
    </message>
    <message>
        <source>Save Telemetry Settings</source>
        <translation>保存遥测设置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>提供方</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Raw Bandwidth</source>
        <translation>原始带宽</translation>
    </message>
    <message>
        <source>Compressed Bandwidth</source>
        <translation>压缩后带宽</translation>
    </message>
    <message>
        <source>Compression Ratio</source>
        <translation>压缩比</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Voice Connection</source>
        <translation>语音连接</translation>
    </message>
    <message>
        <source>Voice Transmitting</source>
        <translation>语音发送中</translation>
    </message>
    <message>
        <source>Voice Receiving</source>
        <translation>语音接收中</translation>
    </message>
    <message>
        <source>Voice Error</source>
        <translation>语音错误</translation>
    </message>
    <message>
        <source>Text Connection</source>
        <translation>文字连接</translation>
    </message>
    <message>
        <source>Text Error</source>
        <translation>文字错误</translation>
    </message>
</context>
<context>
    <name>TelemetrySetup</name>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>提供方</translation>
    </message>
    <message>
        <source>Consumer</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Provider Master</source>
        <translation>提供方主控</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Consumer Master</source>
        <translation>接收方主控</translation>
    </message>
</context>
<context>
    <name>TextCommunicationSetup</name>
    <message>
        <source>Text Chat</source>
        <translation>文字聊天</translation>
    </message>
    <message>
        <source>Quick Messages</source>
        <translation>快捷消息</translation>
    </message>
    <message>
        <source>Add Quick Message</source>
        <translation>添加快捷消息</translation>
    </message>
    <message>
        <source>Send Now</source>
        <translation>立即发送</translation>
    </message>
    <message>
        <source>Last Messages</source>
        <translation>最近消息</translation>
    </message>
    <message>
        <source>Quick message sent</source>
        <translation>已发送快捷消息</translation>
    </message>
</context>
<context>
    <name>TimersConfig</name>
    <message>
        <source>Timers</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Add Timer</source>
        <translation>添加计时器</translation>
    </message>
</context>
<context>
    <name>TrackFilesPresenter</name>
    <message>
        <source>no file was chosen</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>The track file %1 could not be exported to %2 (%3)</source>
        <translation>无法将赛道文件 %1 导出到 %2（%3）</translation>
    </message>
</context>
<context>
    <name>TrackMapView</name>
    <message>
        <source>Pick Track Position</source>
        <translation>选取赛道位置</translation>
    </message>
    <message>
        <source>Pick Line End A</source>
        <translation>选取线端点 A</translation>
    </message>
    <message>
        <source>Pick Line End B</source>
        <translation>选取线端点 B</translation>
    </message>
    <message>
        <source>Pick Vertex</source>
        <translation>选取顶点</translation>
    </message>
    <message>
        <source>Click the map to place the position; Escape cancels.</source>
        <translation>单击地图放置位置；按 Esc 取消。</translation>
    </message>
    <message>
        <source>Drag a line end or a vertex to move it; drag the map to look around.</source>
        <translation>拖动线端点或顶点可移动它；拖动地图可四处查看。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Centre on the Track</source>
        <translation>以赛道为中心</translation>
    </message>
</context>
<context>
    <name>TrackSetupView</name>
    <message>
        <source>Track Setup</source>
        <translation>赛道设置</translation>
    </message>
    <message>
        <source>Import lines from track map (geoJSON)</source>
        <translation>从赛道地图导入线 (GeoJSON)</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson *.json)</source>
        <translation>GeoJSON 文件 (*.geojson *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>赛道</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>添加赛道</translation>
    </message>
    <message>
        <source>Export Track</source>
        <translation>导出赛道</translation>
    </message>
    <message>
        <source>Import Track</source>
        <translation>导入赛道</translation>
    </message>
    <message>
        <source>New Track</source>
        <translation>新建赛道</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>添加线</translation>
    </message>
    <message>
        <source>Start Line</source>
        <translation>起点线</translation>
    </message>
    <message>
        <source>Sector %1</source>
        <translation>分段 %1</translation>
    </message>
    <message>
        <source>Add Zone</source>
        <translation>添加区域</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Zone requires at least 3 vertices</source>
        <translation>区域至少需要 3 个顶点</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>顶点</translation>
    </message>
</context>
<context>
    <name>TvCatalogueList</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>TvChannelPicker</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>搜索事件</translation>
    </message>
    <message>
        <source>Search channels</source>
        <translation>搜索通道</translation>
    </message>
</context>
<context>
    <name>TvColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>颜色选择器</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerControls</name>
    <message>
        <source>Window (ms)</source>
        <translation>窗口 (ms)</translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>清除已记录数据</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>保存日志</translation>
    </message>
    <message>
        <source>Save Visible</source>
        <translation>保存可见部分</translation>
    </message>
    <message>
        <source>Read Log</source>
        <translation>读取日志</translation>
    </message>
    <message>
        <source>Could not read the data log</source>
        <translation>无法读取数据日志</translation>
    </message>
    <message>
        <source>Read Data Log</source>
        <translation>读取数据日志</translation>
    </message>
    <message>
        <source>Save Data Log</source>
        <translation>保存数据日志</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>数据日志文件 (*.dlf)</translation>
    </message>
    <message>
        <source>Save Visible Data Log</source>
        <translation>保存可见的数据日志</translation>
    </message>
</context>
<context>
    <name>TvDataLoggerTimePlot</name>
    <message>
        <source>Plot settings</source>
        <translation>曲线设置</translation>
    </message>
</context>
<context>
    <name>TvDrawer</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
</context>
<context>
    <name>TvPage</name>
    <message>
        <source>1 value here the display cannot use. %1</source>
        <translation>此处有 1 个值显示屏无法使用。%1</translation>
    </message>
    <message>
        <source>%1 values here the display cannot use. %2</source>
        <translation>此处有 %1 个值显示屏无法使用。%2</translation>
    </message>
</context>
<context>
    <name>TvPopup</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TvReleaseNotesView</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Next beta</source>
        <translation>下一个测试版</translation>
    </message>
    <message>
        <source>Known issues</source>
        <translation>已知问题</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>测试版</translation>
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
        <translation>重置 (单击后请重启软件)</translation>
    </message>
</context>
<context>
    <name>TvTableAxisSetup</name>
    <message>
        <source>Configure Axes</source>
        <translation>配置坐标轴</translation>
    </message>
    <message>
        <source>Column Axis (X)</source>
        <translation>列轴 (X)</translation>
    </message>
    <message>
        <source>Row Axis (Y)</source>
        <translation>行轴 (Y)</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>单元格</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Start, Step and Maximum must be numbers and Step must be above 0.</source>
        <translation>未生成断点：起始值、步长和最大值必须是数字，且步长必须大于 0。</translation>
    </message>
    <message>
        <source>No breakpoints were generated: Maximum (%1) is below Start (%2).</source>
        <translation>未生成断点：最大值（%1）小于起始值（%2）。</translation>
    </message>
    <message>
        <source>%1 breakpoints were asked for, but an axis holds at most %2: the axis ends at %3 instead of %4.</source>
        <translation>请求了 %1 个断点，但每个轴最多 %2 个：该轴止于 %3，而不是 %4。</translation>
    </message>
</context>
<context>
    <name>TvTableEdit</name>
    <message>
        <source>Configure Axes</source>
        <translation>配置坐标轴</translation>
    </message>
    <message>
        <source>Load Table Configuration</source>
        <translation>加载表格配置</translation>
    </message>
    <message>
        <source>Save Table Configuration</source>
        <translation>保存表格配置</translation>
    </message>
    <message>
        <source>Hide 3D View</source>
        <translation>隐藏 3D 视图</translation>
    </message>
    <message>
        <source>Show 3D View</source>
        <translation>显示 3D 视图</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Axes Not Configured</source>
        <translation>坐标轴未配置</translation>
    </message>
    <message>
        <source>The table has no cells yet. Configure Axes gives it its rows and columns.</source>
        <translation>表格还没有单元格。用“配置坐标轴”为其设置行和列。</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>单元格 %1, %2</translation>
    </message>
</context>
<context>
    <name>TvTimePlotQuickAdd</name>
    <message>
        <source>Add Channels</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>移除该通道</translation>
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
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
</context>
<context>
    <name>TvTimePlotSettings</name>
    <message>
        <source>Plot Settings</source>
        <translation>曲线设置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Remove the channel</source>
        <translation>移除该通道</translation>
    </message>
</context>
<context>
    <name>TvToastOverlay</name>
    <message>
        <source>Warnings and errors</source>
        <translation>警告和错误</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>没有记录的警告或错误</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkQuestion</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>The configuration has changes that are neither saved to a file nor written to the display. Save them first?</source>
        <translation>配置中有既未保存到文件也未写入显示屏的更改。要先保存吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UserChannels</name>
    <message>
        <source>User Events</source>
        <translation>用户事件</translation>
    </message>
    <message>
        <source>User Channels</source>
        <translation>用户通道</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>添加事件</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>新建通道</translation>
    </message>
</context>
<context>
    <name>UserEnumEditor</name>
    <message>
        <source>User Enums</source>
        <translation>用户枚举</translation>
    </message>
    <message>
        <source>Import from DBC</source>
        <translation>从 DBC 导入</translation>
    </message>
    <message>
        <source>Add Enum</source>
        <translation>添加枚举</translation>
    </message>
    <message>
        <source>New Enum</source>
        <translation>新建枚举</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Add Value</source>
        <translation>添加值</translation>
    </message>
</context>
<context>
    <name>VirtualInputsView</name>
    <message>
        <source>Virtual Inputs</source>
        <translation>虚拟输入</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>导出组</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>导入组</translation>
    </message>
    <message>
        <source>Add Input</source>
        <translation>添加输入</translation>
    </message>
</context>
<context>
    <name>VoiceCommunicationSetup</name>
    <message>
        <source>Voice Comms</source>
        <translation>语音通信</translation>
    </message>
    <message>
        <source>Push to Talk On</source>
        <translation>一键通话开</translation>
    </message>
    <message>
        <source>Push to Talk Off</source>
        <translation>一键通话关</translation>
    </message>
    <message>
        <source>Push to Talk Toggle</source>
        <translation>一键通话切换</translation>
    </message>
    <message>
        <source>Push to talk switched on</source>
        <translation>一键通话已打开</translation>
    </message>
    <message>
        <source>Push to talk switched off</source>
        <translation>一键通话已关闭</translation>
    </message>
    <message>
        <source>Push to talk toggled</source>
        <translation>一键通话已切换</translation>
    </message>
</context>
<context>
    <name>WifiSettings</name>
    <message>
        <source>WIFI Setup</source>
        <translation>Wi-Fi 设置</translation>
    </message>
    <message>
        <source>The display must be restarted after a Wi-Fi change is written before the change takes effect.</source>
        <translation>写入 Wi-Fi 更改后，必须重启显示屏才能使更改生效。</translation>
    </message>
    <message>
        <source>Save WiFi Settings</source>
        <translation>保存 Wi-Fi 设置</translation>
    </message>
</context>
<context>
    <name>communications</name>
    <message>
        <source>Display detected at address</source>
        <translation>已检测到显示屏，地址：</translation>
    </message>
    <message>
        <source>Downloading channel database...</source>
        <translation>正在下载通道数据库...</translation>
    </message>
    <message>
        <source>Reading device file list...</source>
        <translation>正在读取设备文件列表...</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2</source>
        <translation>正在下载文件 %1 / %2</translation>
    </message>
    <message>
        <source>Downloading configuration...</source>
        <translation>正在下载配置...</translation>
    </message>
    <message>
        <source>Device Locked</source>
        <translation>设备已锁定</translation>
    </message>
    <message>
        <source>Device Unlocked</source>
        <translation>设备已解锁</translation>
    </message>
    <message>
        <source>Odometer Reset Failed</source>
        <translation>里程表重置失败</translation>
    </message>
    <message>
        <source>Odometer Reset</source>
        <translation>里程表已重置</translation>
    </message>
    <message>
        <source>Odometer Reset Failed - Invalid Code</source>
        <translation>里程表重置失败 - 代码无效</translation>
    </message>
    <message>
        <source>Received CAN message on device</source>
        <translation>设备上收到 CAN 报文</translation>
    </message>
    <message>
        <source>Sent CAN message on device</source>
        <translation>设备上发送了 CAN 报文</translation>
    </message>
    <message>
        <source>Could not open: </source>
        <translation>无法打开: </translation>
    </message>
    <message>
        <source>Uploading firmware to device...</source>
        <translation>正在向设备上传固件...</translation>
    </message>
    <message>
        <source>Firmware declined by device. Installation of the same version is not allowed.</source>
        <translation>设备拒绝了固件。不允许安装相同版本。</translation>
    </message>
    <message>
        <source>Failed to communicate with device</source>
        <translation>与设备通信失败</translation>
    </message>
    <message>
        <source>The display&apos;s channel database could not be read: %1</source>
        <translation>无法读取显示屏的通道数据库：%1</translation>
    </message>
    <message>
        <source>The display&apos;s file list could not be read: %1</source>
        <translation>无法读取显示屏的文件列表：%1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be stored on this computer</source>
        <translation>无法将显示屏的文件 %1 保存到此计算机</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 could not be read: %2</source>
        <translation>无法读取显示屏的文件 %1：%2</translation>
    </message>
    <message>
        <source>The display&apos;s configuration could not be read: %1</source>
        <translation>无法读取显示屏的配置：%1</translation>
    </message>
    <message>
        <source>Lock Failed</source>
        <translation>锁定失败</translation>
    </message>
    <message>
        <source>Unlock Failed - Invalid Code</source>
        <translation>解锁失败 - 代码无效</translation>
    </message>
    <message>
        <source>Unlock Failed</source>
        <translation>解锁失败</translation>
    </message>
    <message>
        <source>The display did not send its file %1</source>
        <translation>显示屏未发送其文件 %1</translation>
    </message>
    <message>
        <source>The display is not connected</source>
        <translation>显示屏未连接</translation>
    </message>
    <message>
        <source>There is no configuration to write</source>
        <translation>没有要写入的配置</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 个</translation>
    </message>
    <message>
        <source>The display did not remove %1: %2</source>
        <translation>显示屏未删除 %1：%2</translation>
    </message>
    <message>
        <source>The display did not take the configuration: %1</source>
        <translation>显示屏未接受该配置：%1</translation>
    </message>
    <message>
        <source>Kept on the display, no usable copy on this computer: %1</source>
        <translation>已保留在显示屏上，此计算机上没有可用副本：%1</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be read on this computer</source>
        <translation>无法在此计算机上读取文件 %1（第 %2 个，共 %3 个）</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) could not be sent to the display: %4</source>
        <translation>无法将文件 %1（第 %2 个，共 %3 个）发送到显示屏：%4</translation>
    </message>
    <message>
        <source>The CAN message could not be received on the display</source>
        <translation>无法在显示屏上接收 CAN 消息</translation>
    </message>
    <message>
        <source>The CAN message could not be sent on the display</source>
        <translation>无法在显示屏上发送 CAN 消息</translation>
    </message>
    <message>
        <source>The line could not be sent on the display</source>
        <translation>无法在显示屏上发送该行</translation>
    </message>
    <message>
        <source>The screen could not be shown on the display</source>
        <translation>无法在显示屏上显示该画面</translation>
    </message>
    <message>
        <source>The firmware could not be uploaded to the display</source>
        <translation>无法将固件上传到显示屏</translation>
    </message>
    <message>
        <source>there are no settings to write</source>
        <translation>没有可写入的设置</translation>
    </message>
    <message>
        <source>The time zone could not be set on the display (%1); it keeps its own.</source>
        <translation>无法在显示屏上设置时区（%1）；显示屏保留其自身的时区。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Kept on the display, not read here: %1</source>
        <translation>已保留在显示屏上，未在此读取：%1</translation>
    </message>
    <message>
        <source>Kept on the display, changed there since it was read: %1</source>
        <translation>已保留在显示屏上，读取后已在显示屏上更改：%1</translation>
    </message>
    <message>
        <source>The display&apos;s file %1 was not read: it is %2, more than one transfer carries (%3).</source>
        <translation>未读取显示屏的文件 %1：其大小为 %2，超过单次传输的上限（%3）。</translation>
    </message>
    <message>
        <source>The file %1 (%2 of %3) was not sent: it is %4; the display takes files of less than %5</source>
        <translation>未发送文件 %1（第 %2 个，共 %3 个）：其大小为 %4；显示屏只接受小于 %5 的文件</translation>
    </message>
</context>
<context>
    <name>AssetCheck</name>
    <message>
        <source>its name does not end in one of %1</source>
        <translation>其名称不以 %1 中的任何一个结尾</translation>
    </message>
    <message>
        <source>it holds no readable track record</source>
        <translation>其中没有可读取的赛道记录</translation>
    </message>
    <message>
        <source>it is not a readable %1 image</source>
        <translation>它不是可读取的 %1 图像</translation>
    </message>
    <message>
        <source>it is not a readable font</source>
        <translation>它不是可读取的字体</translation>
    </message>
    <message>
        <source>it is not in the %1 format</source>
        <translation>它不是 %1 格式</translation>
    </message>
    <message>
        <source>it is cut short: it holds %1 bytes, where its own header says %2</source>
        <translation>文件不完整：只有 %1 字节，而其文件头标明 %2 字节</translation>
    </message>
    <message>
        <source>it is cut short: it ends after %1 bytes, before the end its format marks</source>
        <translation>文件不完整：在 %1 字节后结束，未到其格式标记的结尾</translation>
    </message>
    <message>
        <source>it is a damaged %1 image</source>
        <translation>它是损坏的 %1 图像</translation>
    </message>
    <message>
        <source>it holds no movie</source>
        <translation>其中没有视频</translation>
    </message>
    <message>
        <source>its %1 data would take far longer to decode than an image of its size can need</source>
        <translation>其 %1 数据的解码时间将远超同等大小图像所需</translation>
    </message>
    <message>
        <source>its font data would take far longer to read than a font of its size can need</source>
        <translation>其字体数据的读取时间将远超此大小的字体所需</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>%1 could not be added: %2.</source>
        <translation>无法添加 %1：%2。</translation>
    </message>
    <message>
        <source>The track file %1 could not be imported: %2.</source>
        <translation>无法导入赛道文件 %1：%2。</translation>
    </message>
    <message>
        <source>%1 could not be copied to the library: %2.</source>
        <translation>无法将 %1 复制到资源库：%2。</translation>
    </message>
    <message>
        <source>%1 could not be copied to the display&apos;s files: %2.</source>
        <translation>无法将 %1 复制到显示屏文件：%2。</translation>
    </message>
    <message>
        <source>Checking %1 (%2 of %3)...</source>
        <translation>正在检查 %1（第 %2 个，共 %3 个）...</translation>
    </message>
</context>
<context>
    <name>FilesPresenter</name>
    <message>
        <source>it could not be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>文件 %1 被拒绝：%2。</translation>
    </message>
    <message>
        <source>the display&apos;s files were replaced while it was being checked</source>
        <translation>检查期间显示屏文件已被替换</translation>
    </message>
    <message>
        <source>the library was emptied while it was being checked</source>
        <translation>检查期间资源库已被清空</translation>
    </message>
    <message>
        <source>it is %1; the display takes files of less than %2</source>
        <translation>其大小为 %1；显示屏只接受小于 %2 的文件</translation>
    </message>
</context>
<context>
    <name>DocumentBound</name>
    <message>
        <source>A dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was replaced by another.</source>
        <translation>%1 已关闭：打开它时所针对的配置已被另一个配置替换。</translation>
    </message>
    <message>
        <source>%1 was closed: the configuration it was opened for was closed.</source>
        <translation>%1 已关闭：打开它时所针对的配置已关闭。</translation>
    </message>
</context>
<context>
    <name>FileCollection</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>这是管道，不是文件</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>这是套接字，不是文件</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>这是设备，不是文件</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>这不是文件</translation>
    </message>
</context>
</TS>
