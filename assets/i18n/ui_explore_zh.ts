<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>ui</name>
    <message>
        <source>states</source>
        <translation>州</translation>
    </message>
    <message>
        <source>cities</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>州旗</translation>
    </message>
    <message>
        <source>population</source>
        <translation>人口</translation>
    </message>
    <message>
        <source>territory</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>names</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>open list</source>
        <translation>打开列表</translation>
    </message>
    <message>
        <source>choose list</source>
        <translation>选择列表</translation>
    </message>
    <message>
        <source>close list</source>
        <translation>关闭列表</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>list</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>big flag</source>
        <translation>查看大图</translation>
    </message>
    <message>
        <source>open article</source>
        <translation>打开文章</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>平方公里</translation>
    </message>
    <message>
        <source>Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.</source>
        <translation>点按州、城市或列表中的一行，即可在地图上查看。向右滑动列表即可关闭。</translation>
    </message>
</context>
</TS>
