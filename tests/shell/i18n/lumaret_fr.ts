<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context><name>Product</name><message><source>Read from device</source><translation>Lire depuis l’appareil</translation></message></context>
</TS>
