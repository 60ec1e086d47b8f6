<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CONTROLS</name>
    <message><source>Controls</source><translation>Commandes</translation></message>
    <message><source>&amp;Apply</source><translation>&amp;Appliquer</translation></message>
    <message><source>mV</source><translation>millivolt</translation></message>
    <message><source>&amp;Unit</source><translation>&amp;Unité</translation></message>
</context>
<context>
    <name>MENUBAR</name>
    <message><source>&amp;Open</source><translation>&amp;Ouvrir</translation></message>
</context>
</TS>
