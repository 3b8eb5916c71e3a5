<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context><name>Product</name><message><source>Read from device</source><translation>Vom Gerät lesen</translation></message></context>
<context><name>Both</name><message><source>Close</source><translation>Schließen</translation></message></context>
</TS>
