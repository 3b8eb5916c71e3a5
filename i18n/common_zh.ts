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
        <source>The channel database could not be written; the previous channels are kept.</source>
        <translation>无法写入通道数据库；保留先前的通道。</translation>
    </message>
    <message>
        <source>The channel preferences were not loaded (%1); the previous preferences are kept.</source>
        <translation>未加载通道首选项 (%1)；保留先前的首选项。</translation>
    </message>
    <message>
        <source>The channel preferences could not be written; the previous preferences are kept.</source>
        <translation>无法写入通道首选项；保留先前的首选项。</translation>
    </message>
    <message>
        <source>The channel database takes too long to read; its channels are not loaded.</source>
        <translation>读取通道数据库耗时过长；未加载其通道。</translation>
    </message>
    <message>
        <source>The received channel database is not valid (%1); the previous channels are kept.</source>
        <translation>收到的通道数据库无效 (%1)；保留先前的通道。</translation>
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
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The display did not send its list of logs within %1 seconds.</source>
        <translation>显示屏未在 %1 秒内发送其日志列表。</translation>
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
</TS>
