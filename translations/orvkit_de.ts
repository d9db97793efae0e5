<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BottomPanel</name>
    <message>
        <source>ReadOnly?</source>
        <translation>Schreibgeschützt?</translation>
    </message>
    <message>
        <source>When checked, controls above are made ReadOnly</source>
        <translation>Wenn markiert, sind die Steuerelemente oben schreibgeschützt</translation>
    </message>
    <message>
        <source>Hot Tracking?</source>
        <translation>Hervorheben?</translation>
    </message>
    <message>
        <source>When Checked all Orv Controls allow Hot Tracking</source>
        <translation>Wenn markiert, heben sich alle Orv-Steuerelemente unter der Maus hervor</translation>
    </message>
    <message>
        <source>Disabled?</source>
        <translation>Deaktiviert?</translation>
    </message>
    <message>
        <source>When Checked, controls above are disabled</source>
        <translation>Wenn markiert, sind die Steuerelemente oben deaktiviert</translation>
    </message>
    <message>
        <source>Flat?</source>
        <translation>Flach?</translation>
    </message>
    <message>
        <source>When Checked, all Orv Controls are Flat.</source>
        <translation>Wenn markiert, sind alle Orv-Steuerelemente flach.</translation>
    </message>
    <message>
        <source>ReadOnly Colour</source>
        <translation>Farbe für Schreibschutz</translation>
    </message>
    <message>
        <source>Colour to display when controls are Read Only</source>
        <translation>Farbe schreibgeschützter Steuerelemente</translation>
    </message>
    <message>
        <source>OnFocus Colour</source>
        <translation>Farbe bei Fokus</translation>
    </message>
    <message>
        <source>Colour to Display when control receives focus and is not Read Only</source>
        <translation>Farbe eines Steuerelements, das den Fokus erhält und nicht schreibgeschützt ist</translation>
    </message>
    <message>
        <source>Hot Colour</source>
        <translation>Farbe unter der Maus</translation>
    </message>
    <message>
        <source>Colour to Display when the Mouse passes over the Control and it is not Read Only nor does it have the Focus</source>
        <translation>Farbe eines Steuerelements, über das die Maus fährt, wenn es weder schreibgeschützt ist noch den Fokus hat</translation>
    </message>
    <message>
        <source>© 2026 The Orvkit developers</source>
        <translation>© 2026 Die Orvkit-Entwickler</translation>
    </message>
    <message>
        <source>OrvTimerLabel Example</source>
        <translation>Beispiel für OrvTimerLabel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>About Orvkit</source>
        <translation>Über Orvkit</translation>
    </message>
</context>
<context>
    <name>CalcPopups</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation>Beenden und Ergebnis übernehmen</translation>
    </message>
    <message>
        <source>Popup Centred Calculator</source>
        <translation>Rechner zentriert öffnen</translation>
    </message>
    <message>
        <source>Popup Centred Scientific Calculator</source>
        <translation>Wissenschaftlichen Rechner zentriert öffnen</translation>
    </message>
    <message>
        <source>Popup Centred Programmers Calculator</source>
        <translation>Programmierer-Rechner zentriert öffnen</translation>
    </message>
</context>
<context>
    <name>CalculatorsPage</name>
    <message>
        <source>CalcEdit:</source>
        <translation>Rechner-Eingabefeld:</translation>
    </message>
    <message>
        <source>Currency CalcEdit:</source>
        <translation>Währungs-Rechnerfeld:</translation>
    </message>
    <message>
        <source>Scientific CalcEdit:</source>
        <translation>Wissenschaftliches Rechnerfeld:</translation>
    </message>
    <message>
        <source>Expression Edit:</source>
        <translation>Ausdrucksfeld:</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Above displays Float but allows Expression input, like 4+5</source>
        <translation>Das Feld oben zeigt eine Zahl, nimmt aber auch Ausdrücke wie 4+5 an</translation>
    </message>
</context>
<context>
    <name>CalendarsPage</name>
    <message>
        <source>Enter Desired Date</source>
        <translation>Gewünschtes Datum eingeben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Popup Centred Calendar</source>
        <translation>Kalender zentriert öffnen</translation>
    </message>
    <message>
        <source>Calendar Panel</source>
        <translation>Kalenderblatt</translation>
    </message>
</context>
<context>
    <name>ChecksPage</name>
    <message>
        <source>OrvCheckGroup</source>
        <translation>OrvCheckGroup</translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation>Eintrag 1</translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation>Eintrag 2</translation>
    </message>
    <message>
        <source>Item 3</source>
        <translation>Eintrag 3</translation>
    </message>
    <message>
        <source>Item 4</source>
        <translation>Eintrag 4</translation>
    </message>
    <message>
        <source>Cross Box</source>
        <translation>Kreuzfeld</translation>
    </message>
    <message>
        <source>Another CheckBox</source>
        <translation>Noch ein Kontrollkästchen</translation>
    </message>
    <message>
        <source>Simple Frame</source>
        <translation>Einfacher Rahmen</translation>
    </message>
    <message>
        <source>Raised Frame?</source>
        <translation>Erhabener Rahmen?</translation>
    </message>
    <message>
        <source>Round Frame?</source>
        <translation>Runder Rahmen?</translation>
    </message>
    <message>
        <source>Sunken Frame</source>
        <translation>Vertiefter Rahmen</translation>
    </message>
</context>
<context>
    <name>ComboBoxesPage</name>
    <message>
        <source>Item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Month Combo:</source>
        <translation>Monatsauswahl:</translation>
    </message>
    <message>
        <source>Day of Week:</source>
        <translation>Wochentag:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Time Combo:</source>
        <translation>Zeitauswahl:</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>State Combo:</source>
        <translation>Bundesstaat:</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Choose which Country to have States selected from</source>
        <translation>Wählen Sie das Land, aus dessen Bundesstaaten gewählt wird</translation>
    </message>
    <message>
        <source>Font Combo:</source>
        <translation>Schriftauswahl:</translation>
    </message>
    <message>
        <source>csDropDown:</source>
        <translation>csDropDown:</translation>
    </message>
    <message>
        <source>csDropDownList:</source>
        <translation>csDropDownList:</translation>
    </message>
    <message>
        <source>Change Font Size:</source>
        <translation>Schriftgröße ändern:</translation>
    </message>
</context>
<context>
    <name>DemoWidgets</name>
    <message>
        <source>Toggle Size</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>EditsPage</name>
    <message>
        <source>String Edit:</source>
        <translation>Textfeld:</translation>
    </message>
    <message>
        <source>Just a lot of letters</source>
        <translation>Einfach viele Buchstaben</translation>
    </message>
    <message>
        <source>Positive Integer Edit:</source>
        <translation>Positive Ganzzahl:</translation>
    </message>
    <message>
        <source>Integer Edit:</source>
        <translation>Ganzzahl:</translation>
    </message>
    <message>
        <source>Positive Float Edit:</source>
        <translation>Positive Gleitkommazahl:</translation>
    </message>
    <message>
        <source>Float Edit:</source>
        <translation>Gleitkommazahl:</translation>
    </message>
    <message>
        <source>Scientific Float Edit:</source>
        <translation>Wissenschaftliche Zahl:</translation>
    </message>
    <message>
        <source>Precentage Edit:</source>
        <translation>Prozentwert:</translation>
    </message>
    <message>
        <source>Hexadecimal Edit:</source>
        <translation>Hexadezimalzahl:</translation>
    </message>
    <message>
        <source>IP Address Edit:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Year Edit:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Date Edit:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Date Edit with Months:</source>
        <translation>Datum mit Monatsnamen:</translation>
    </message>
    <message>
        <source>Time Edit:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Day of Week Edit:</source>
        <translation>Wochentag:</translation>
    </message>
    <message>
        <source>Month Edit:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time Edit</source>
        <translation>Datum &amp;&amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Float Edit with Auto Thousands Separators:</source>
        <translation>Gleitkommazahl, Tausender gruppiert:</translation>
    </message>
    <message>
        <source>Float Edit with Forced 2 Decimal Places</source>
        <translation>Gleitkommazahl mit 2 Nachkommastellen</translation>
    </message>
    <message>
        <source>Try entering more than 2 decimal places</source>
        <translation>Versuchen Sie, mehr als 2 Nachkommastellen einzugeben</translation>
    </message>
    <message>
        <source>Fraction Edit:</source>
        <translation>Bruch:</translation>
    </message>
    <message>
        <source>Mixed Fraction Edit:</source>
        <translation>Gemischter Bruch:</translation>
    </message>
    <message>
        <source>Degree/Minute/Second Edit:</source>
        <translation>Grad/Minute/Sekunde:</translation>
    </message>
    <message>
        <source>OrvCurrency Edit:</source>
        <translation>OrvCurrency-Betrag:</translation>
    </message>
    <message>
        <source>OrvLongCurrency Edit:</source>
        <translation>OrvLongCurrency-Betrag:</translation>
    </message>
    <message>
        <source>Currency Edit:</source>
        <translation>Währungsbetrag:</translation>
    </message>
    <message>
        <source>Complex Number Edit:</source>
        <translation>Komplexe Zahl:</translation>
    </message>
    <message>
        <source>Try Entering  &quot;+1&quot; or say &quot;-7&quot; into the above Date Edit</source>
        <translation>Geben Sie im Datumsfeld oben etwa „+1“ oder „-7“ ein</translation>
    </message>
</context>
<context>
    <name>MiscPage</name>
    <message>
        <source>Item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Orv ListBox</source>
        <translation>Orv-Listenfeld</translation>
    </message>
    <message>
        <source>Orv Memo</source>
        <translation>Orv-Memofeld</translation>
    </message>
    <message>
        <source>Check the labels caption field to see how this is done</source>
        <translation>Wie das geht, zeigt die Eigenschaft Caption des Labels</translation>
    </message>
</context>
<context>
    <name>OrvkitCalPanel</name>
    <message>
        <source>WNo</source>
        <translation>KW</translation>
    </message>
    <message>
        <source>Week Number</source>
        <translation>Kalenderwoche</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Non-Work Day</source>
        <translation>Arbeitsfreier Tag</translation>
    </message>
    <message>
        <source>Work Day</source>
        <translation>Arbeitstag</translation>
    </message>
</context>
<context>
    <name>OrvkitCalcEdit</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>OrvkitCalcEngine</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>- - - - ERROR - - - -</source>
        <translation>- - - - FEHLER - - - -</translation>
    </message>
    <message>
        <source>- - - - - - - - - - -</source>
        <translation>- - - - - - - - - - -</translation>
    </message>
    <message>
        <source>Invalid Equation</source>
        <translation>Ungültige Rechnung</translation>
    </message>
    <message>
        <source>Square Root of Negative</source>
        <translation>Wurzel aus negativer Zahl</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>x ^ y</source>
        <translation>x ^ y</translation>
    </message>
    <message>
        <source>x ^ 1/y</source>
        <translation>x ^ 1/y</translation>
    </message>
    <message>
        <source>mod</source>
        <translation>mod</translation>
    </message>
    <message>
        <source>rem</source>
        <translation>rem</translation>
    </message>
    <message>
        <source>div</source>
        <translation>div</translation>
    </message>
    <message>
        <source>intdiv</source>
        <translation>intdiv</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation>arcsin</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>arsinh</source>
        <translation>arsinh</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>arccos</source>
        <translation>arccos</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>arcosh</source>
        <translation>arcosh</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>arctan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>artanh</source>
        <translation>artanh</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>10^x</source>
        <translation>10^x</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>e^x</source>
        <translation>e^x</translation>
    </message>
    <message>
        <source>log2</source>
        <translation>log2</translation>
    </message>
    <message>
        <source>2^x</source>
        <translation>2^x</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>x^2</source>
        <translation>x^2</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>ceiling</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>sign</translation>
    </message>
    <message>
        <source>gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>ln gamma</source>
        <translation>ln gamma</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>round</source>
        <translation>round</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>M: </source>
        <translation>M: </translation>
    </message>
    <message>
        <source>deg</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>rad</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>gra</source>
        <translation>gra</translation>
    </message>
</context>
<context>
    <name>OrvkitColorList</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Geldgrün</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Grey</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Alice Blue (HTML)</source>
        <translation>Aliceblau (HTML)</translation>
    </message>
    <message>
        <source>Antique White (HTML)</source>
        <translation>Antikweiß (HTML)</translation>
    </message>
    <message>
        <source>Aqua (HTML)</source>
        <translation>Aquablau (HTML)</translation>
    </message>
    <message>
        <source>Aquamarine (HTML)</source>
        <translation>Aquamarin (HTML)</translation>
    </message>
    <message>
        <source>Azure (HTML)</source>
        <translation>Azurblau (HTML)</translation>
    </message>
    <message>
        <source>Beige (HTML)</source>
        <translation>Beige (HTML)</translation>
    </message>
    <message>
        <source>Bisque (HTML)</source>
        <translation>Biskuit (HTML)</translation>
    </message>
    <message>
        <source>Black (HTML)</source>
        <translation>Schwarz (HTML)</translation>
    </message>
    <message>
        <source>Blanched Almond (HTML)</source>
        <translation>Mandelweiß (HTML)</translation>
    </message>
    <message>
        <source>Blue (HTML)</source>
        <translation>Blau (HTML)</translation>
    </message>
    <message>
        <source>Blue Violet (HTML)</source>
        <translation>Blauviolett (HTML)</translation>
    </message>
    <message>
        <source>Brown (HTML)</source>
        <translation>Braun (HTML)</translation>
    </message>
    <message>
        <source>Burly Wood (HTML)</source>
        <translation>Holzbraun (HTML)</translation>
    </message>
    <message>
        <source>Cadet Blue (HTML)</source>
        <translation>Kadettblau (HTML)</translation>
    </message>
    <message>
        <source>Chartreuse (HTML)</source>
        <translation>Chartreuse (HTML)</translation>
    </message>
    <message>
        <source>Chocolate (HTML)</source>
        <translation>Schokolade (HTML)</translation>
    </message>
    <message>
        <source>Coral (HTML)</source>
        <translation>Koralle (HTML)</translation>
    </message>
    <message>
        <source>Cornflower Blue (HTML)</source>
        <translation>Kornblumenblau (HTML)</translation>
    </message>
    <message>
        <source>Corn Silk (HTML)</source>
        <translation>Maisseide (HTML)</translation>
    </message>
    <message>
        <source>Crimson (HTML)</source>
        <translation>Karmesinrot (HTML)</translation>
    </message>
    <message>
        <source>Cyan (HTML)</source>
        <translation>Cyan (HTML)</translation>
    </message>
    <message>
        <source>Dark Blue (HTML)</source>
        <translation>Dunkelblau (HTML)</translation>
    </message>
    <message>
        <source>Dark Cyan (HTML)</source>
        <translation>Dunkelcyan (HTML)</translation>
    </message>
    <message>
        <source>Dark Golden Rod (HTML)</source>
        <translation>Dunkle Goldrute (HTML)</translation>
    </message>
    <message>
        <source>Dark Grey (HTML)</source>
        <translation>Dunkelgrau (HTML)</translation>
    </message>
    <message>
        <source>Dark Green (HTML)</source>
        <translation>Dunkelgrün (HTML)</translation>
    </message>
    <message>
        <source>Dark Khaki (HTML)</source>
        <translation>Dunkelkhaki (HTML)</translation>
    </message>
    <message>
        <source>Dark Magenta (HTML)</source>
        <translation>Dunkelmagenta (HTML)</translation>
    </message>
    <message>
        <source>Dark Olive Green (HTML)</source>
        <translation>Dunkelolivgrün (HTML)</translation>
    </message>
    <message>
        <source>Dark Orange (HTML)</source>
        <translation>Dunkelorange (HTML)</translation>
    </message>
    <message>
        <source>Dark Orchid (HTML)</source>
        <translation>Dunkle Orchidee (HTML)</translation>
    </message>
    <message>
        <source>Dark Red (HTML)</source>
        <translation>Dunkelrot (HTML)</translation>
    </message>
    <message>
        <source>Dark Salmon (HTML)</source>
        <translation>Dunkellachs (HTML)</translation>
    </message>
    <message>
        <source>Dark Sea Green (HTML)</source>
        <translation>Dunkles Seegrün (HTML)</translation>
    </message>
    <message>
        <source>Dark Slate Blue (HTML)</source>
        <translation>Dunkles Schieferblau (HTML)</translation>
    </message>
    <message>
        <source>Dark Slate Grey (HTML)</source>
        <translation>Dunkles Schiefergrau (HTML)</translation>
    </message>
    <message>
        <source>Dark Turquoise (HTML)</source>
        <translation>Dunkeltürkis (HTML)</translation>
    </message>
    <message>
        <source>Dark Violet (HTML)</source>
        <translation>Dunkelviolett (HTML)</translation>
    </message>
    <message>
        <source>Deep Pink (HTML)</source>
        <translation>Tiefrosa (HTML)</translation>
    </message>
    <message>
        <source>Deep Sky Blue (HTML)</source>
        <translation>Tiefes Himmelblau (HTML)</translation>
    </message>
    <message>
        <source>Dim Grey (HTML)</source>
        <translation>Trübgrau (HTML)</translation>
    </message>
    <message>
        <source>Dodger Blue (HTML)</source>
        <translation>Dodger-Blau (HTML)</translation>
    </message>
    <message>
        <source>Fire Brick (HTML)</source>
        <translation>Ziegelrot (HTML)</translation>
    </message>
    <message>
        <source>Floral White (HTML)</source>
        <translation>Blütenweiß (HTML)</translation>
    </message>
    <message>
        <source>Forest Green (HTML)</source>
        <translation>Waldgrün (HTML)</translation>
    </message>
    <message>
        <source>Fuchsia (HTML)</source>
        <translation>Fuchsie (HTML)</translation>
    </message>
    <message>
        <source>Gainsboro (HTML)</source>
        <translation>Gainsboro-Grau (HTML)</translation>
    </message>
    <message>
        <source>Ghost White (HTML)</source>
        <translation>Geisterweiß (HTML)</translation>
    </message>
    <message>
        <source>Gold (HTML)</source>
        <translation>Gold (HTML)</translation>
    </message>
    <message>
        <source>Golden Rod (HTML)</source>
        <translation>Goldrute (HTML)</translation>
    </message>
    <message>
        <source>Grey (HTML)</source>
        <translation>Grau (HTML)</translation>
    </message>
    <message>
        <source>Green (HTML)</source>
        <translation>Grün (HTML)</translation>
    </message>
    <message>
        <source>Green Yellow (HTML)</source>
        <translation>Grüngelb (HTML)</translation>
    </message>
    <message>
        <source>Honey Dew (HTML)</source>
        <translation>Honigmelone (HTML)</translation>
    </message>
    <message>
        <source>Hot Pink (HTML)</source>
        <translation>Leuchtendes Rosa (HTML)</translation>
    </message>
    <message>
        <source>Indian Red (HTML)</source>
        <translation>Indischrot (HTML)</translation>
    </message>
    <message>
        <source>Indigo (HTML)</source>
        <translation>Indigo (HTML)</translation>
    </message>
    <message>
        <source>Ivory (HTML)</source>
        <translation>Elfenbein (HTML)</translation>
    </message>
    <message>
        <source>Khaki (HTML)</source>
        <translation>Khaki (HTML)</translation>
    </message>
    <message>
        <source>Lavender (HTML)</source>
        <translation>Lavendel (HTML)</translation>
    </message>
    <message>
        <source>Lavender Blush (HTML)</source>
        <translation>Lavendelrosa (HTML)</translation>
    </message>
    <message>
        <source>Lawn Green (HTML)</source>
        <translation>Rasengrün (HTML)</translation>
    </message>
    <message>
        <source>Lemon Chiffon (HTML)</source>
        <translation>Zitronenchiffon (HTML)</translation>
    </message>
    <message>
        <source>Light Blue (HTML)</source>
        <translation>Hellblau (HTML)</translation>
    </message>
    <message>
        <source>Light Coral (HTML)</source>
        <translation>Helles Korallenrot (HTML)</translation>
    </message>
    <message>
        <source>Light Cyan (HTML)</source>
        <translation>Hellcyan (HTML)</translation>
    </message>
    <message>
        <source>Light Golden Rod (HTML)</source>
        <translation>Helle Goldrute (HTML)</translation>
    </message>
    <message>
        <source>Light Grey (HTML)</source>
        <translation>Hellgrau (HTML)</translation>
    </message>
    <message>
        <source>Light Green (HTML)</source>
        <translation>Hellgrün (HTML)</translation>
    </message>
    <message>
        <source>Light Pink (HTML)</source>
        <translation>Hellrosa (HTML)</translation>
    </message>
    <message>
        <source>Light Salmon (HTML)</source>
        <translation>Helllachs (HTML)</translation>
    </message>
    <message>
        <source>Light Sea Green (HTML)</source>
        <translation>Helles Seegrün (HTML)</translation>
    </message>
    <message>
        <source>Light Sky Blue (HTML)</source>
        <translation>Helles Himmelblau (HTML)</translation>
    </message>
    <message>
        <source>Light Slate Grey (HTML)</source>
        <translation>Helles Schiefergrau (HTML)</translation>
    </message>
    <message>
        <source>Light Steel Blue (HTML)</source>
        <translation>Helles Stahlblau (HTML)</translation>
    </message>
    <message>
        <source>Light Yellow (HTML)</source>
        <translation>Hellgelb (HTML)</translation>
    </message>
    <message>
        <source>Lime (HTML)</source>
        <translation>Limette (HTML)</translation>
    </message>
    <message>
        <source>Lime Green (HTML)</source>
        <translation>Limettengrün (HTML)</translation>
    </message>
    <message>
        <source>Linen (HTML)</source>
        <translation>Leinen (HTML)</translation>
    </message>
    <message>
        <source>Magenta (HTML)</source>
        <translation>Magenta (HTML)</translation>
    </message>
    <message>
        <source>Maroon (HTML)</source>
        <translation>Kastanienbraun (HTML)</translation>
    </message>
    <message>
        <source>Medium Aquamarine (HTML)</source>
        <translation>Mittleres Aquamarin (HTML)</translation>
    </message>
    <message>
        <source>Medium Blue (HTML)</source>
        <translation>Mittelblau (HTML)</translation>
    </message>
    <message>
        <source>Medium Orchid (HTML)</source>
        <translation>Mittlere Orchidee (HTML)</translation>
    </message>
    <message>
        <source>Medium Purple (HTML)</source>
        <translation>Mittleres Purpur (HTML)</translation>
    </message>
    <message>
        <source>Medium Sea Green (HTML)</source>
        <translation>Mittleres Seegrün (HTML)</translation>
    </message>
    <message>
        <source>Medium Slate Blue (HTML)</source>
        <translation>Mittleres Schieferblau (HTML)</translation>
    </message>
    <message>
        <source>Medium Spring Green (HTML)</source>
        <translation>Mittleres Frühlingsgrün (HTML)</translation>
    </message>
    <message>
        <source>Medium Turquoise (HTML)</source>
        <translation>Mitteltürkis (HTML)</translation>
    </message>
    <message>
        <source>Medium Violet Red (HTML)</source>
        <translation>Mittleres Violettrot (HTML)</translation>
    </message>
    <message>
        <source>Midnight Blue (HTML)</source>
        <translation>Mitternachtsblau (HTML)</translation>
    </message>
    <message>
        <source>Mint Cream (HTML)</source>
        <translation>Minzcreme (HTML)</translation>
    </message>
    <message>
        <source>Misty Rose (HTML)</source>
        <translation>Altrosa (HTML)</translation>
    </message>
    <message>
        <source>Moccasin (HTML)</source>
        <translation>Mokassin (HTML)</translation>
    </message>
    <message>
        <source>Navajo White (HTML)</source>
        <translation>Navajoweiß (HTML)</translation>
    </message>
    <message>
        <source>Navy (HTML)</source>
        <translation>Marineblau (HTML)</translation>
    </message>
    <message>
        <source>Old Lace (HTML)</source>
        <translation>Alte Spitze (HTML)</translation>
    </message>
    <message>
        <source>Olive (HTML)</source>
        <translation>Oliv (HTML)</translation>
    </message>
    <message>
        <source>Olive Drab (HTML)</source>
        <translation>Olivgrau (HTML)</translation>
    </message>
    <message>
        <source>Orange (HTML)</source>
        <translation>Orange (HTML)</translation>
    </message>
    <message>
        <source>Orange Red (HTML)</source>
        <translation>Orangerot (HTML)</translation>
    </message>
    <message>
        <source>Orchid (HTML)</source>
        <translation>Orchidee (HTML)</translation>
    </message>
    <message>
        <source>Pale Golden Rod (HTML)</source>
        <translation>Blasse Goldrute (HTML)</translation>
    </message>
    <message>
        <source>Pale Green (HTML)</source>
        <translation>Blassgrün (HTML)</translation>
    </message>
    <message>
        <source>Pale Turquoise (HTML)</source>
        <translation>Blasstürkis (HTML)</translation>
    </message>
    <message>
        <source>Pale Violet Red (HTML)</source>
        <translation>Blasses Violettrot (HTML)</translation>
    </message>
    <message>
        <source>Papaya Whip (HTML)</source>
        <translation>Papayacreme (HTML)</translation>
    </message>
    <message>
        <source>Peach Puff (HTML)</source>
        <translation>Pfirsich (HTML)</translation>
    </message>
    <message>
        <source>Peru (HTML)</source>
        <translation>Peru (HTML)</translation>
    </message>
    <message>
        <source>Pink (HTML)</source>
        <translation>Rosa (HTML)</translation>
    </message>
    <message>
        <source>Plum (HTML)</source>
        <translation>Pflaume (HTML)</translation>
    </message>
    <message>
        <source>Powder Blue (HTML)</source>
        <translation>Puderblau (HTML)</translation>
    </message>
    <message>
        <source>Purple (HTML)</source>
        <translation>Purpur (HTML)</translation>
    </message>
    <message>
        <source>Red (HTML)</source>
        <translation>Rot (HTML)</translation>
    </message>
    <message>
        <source>Rosy Brown (HTML)</source>
        <translation>Rosigbraun (HTML)</translation>
    </message>
    <message>
        <source>Royal Blue (HTML)</source>
        <translation>Königsblau (HTML)</translation>
    </message>
    <message>
        <source>Saddle Brown (HTML)</source>
        <translation>Sattelbraun (HTML)</translation>
    </message>
    <message>
        <source>Salmon (HTML)</source>
        <translation>Lachs (HTML)</translation>
    </message>
    <message>
        <source>Sandy Brown (HTML)</source>
        <translation>Sandbraun (HTML)</translation>
    </message>
    <message>
        <source>Sea Green (HTML)</source>
        <translation>Seegrün (HTML)</translation>
    </message>
    <message>
        <source>Sea Shell (HTML)</source>
        <translation>Muschel (HTML)</translation>
    </message>
    <message>
        <source>Sienna (HTML)</source>
        <translation>Siena (HTML)</translation>
    </message>
    <message>
        <source>Silver (HTML)</source>
        <translation>Silber (HTML)</translation>
    </message>
    <message>
        <source>Sky Blue (HTML)</source>
        <translation>Himmelblau (HTML)</translation>
    </message>
    <message>
        <source>Slate Blue (HTML)</source>
        <translation>Schieferblau (HTML)</translation>
    </message>
    <message>
        <source>Slate Grey (HTML)</source>
        <translation>Schiefergrau (HTML)</translation>
    </message>
    <message>
        <source>Snow (HTML)</source>
        <translation>Schneeweiß (HTML)</translation>
    </message>
    <message>
        <source>Spring Green (HTML)</source>
        <translation>Frühlingsgrün (HTML)</translation>
    </message>
    <message>
        <source>Steel Blue (HTML)</source>
        <translation>Stahlblau (HTML)</translation>
    </message>
    <message>
        <source>Tan (HTML)</source>
        <translation>Hautfarben (HTML)</translation>
    </message>
    <message>
        <source>Teal (HTML)</source>
        <translation>Petrol (HTML)</translation>
    </message>
    <message>
        <source>Thistle (HTML)</source>
        <translation>Distel (HTML)</translation>
    </message>
    <message>
        <source>Tomato (HTML)</source>
        <translation>Tomate (HTML)</translation>
    </message>
    <message>
        <source>Turquoise (HTML)</source>
        <translation>Türkis (HTML)</translation>
    </message>
    <message>
        <source>Violet (HTML)</source>
        <translation>Violett (HTML)</translation>
    </message>
    <message>
        <source>Wheat (HTML)</source>
        <translation>Weizen (HTML)</translation>
    </message>
    <message>
        <source>White (HTML)</source>
        <translation>Weiß (HTML)</translation>
    </message>
    <message>
        <source>White Smoke (HTML)</source>
        <translation>Rauchweiß (HTML)</translation>
    </message>
    <message>
        <source>Yellow (HTML)</source>
        <translation>Gelb (HTML)</translation>
    </message>
    <message>
        <source>Yellow Green (HTML)</source>
        <translation>Gelbgrün (HTML)</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red Clay</source>
        <translation>Tonrot</translation>
    </message>
    <message>
        <source>Night Red</source>
        <translation>Nachtrot</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Zitronengelb</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Mist Green</source>
        <translation>Nebelgrün</translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>Night Green</source>
        <translation>Nachtgrün</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Tick Green</source>
        <translation>Hakengrün</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Seegrün</translation>
    </message>
    <message>
        <source>Green Apple</source>
        <translation>Apfelgrün</translation>
    </message>
    <message>
        <source>Blue Green</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>Sky Blue 2</source>
        <translation>Himmelblau 2</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Tiefblau</translation>
    </message>
    <message>
        <source>Teal Grey</source>
        <translation>Blaugrau</translation>
    </message>
    <message>
        <source>Green Blue</source>
        <translation>Grünblau</translation>
    </message>
    <message>
        <source>Teal Blue</source>
        <translation>Petrolblau</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Night Blue</source>
        <translation>Nachtblau</translation>
    </message>
    <message>
        <source>Bubble Gum</source>
        <translation>Kaugummirosa</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>Immergrünblau</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Black Cherry</source>
        <translation>Schwarzkirsche</translation>
    </message>
    <message>
        <source>Pink Carnation</source>
        <translation>Nelkenrosa</translation>
    </message>
    <message>
        <source>Violet Red</source>
        <translation>Violettrot</translation>
    </message>
    <message>
        <source>Light Purple</source>
        <translation>Helllila</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>Dunkellila</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Desktop Background</source>
        <translation>Desktophintergrund</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktive Titelleiste</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktive Titelleiste</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Verlauf der aktiven Titelleiste</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Verlauf der inaktiven Titelleiste</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titelleistentext</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Text der inaktiven Titelleiste</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menühintergrund</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source>Menu Selection</source>
        <translation>Menüauswahl</translation>
    </message>
    <message>
        <source>Menu Bar Background</source>
        <translation>Menüleistenhintergrund</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message>
        <source>Application WorkSpace</source>
        <translation>Arbeitsbereich der Anwendung</translation>
    </message>
    <message>
        <source>Selection Background</source>
        <translation>Auswahlhintergrund</translation>
    </message>
    <message>
        <source>Selection Text</source>
        <translation>Auswahltext</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltflächenfläche</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Button Selection</source>
        <translation>Schaltflächenhervorhebung</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Grauer Text</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D-Dunkelschatten</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D-Licht</translation>
    </message>
    <message>
        <source>Tool Tip Text</source>
        <translation>QuickInfo-Text</translation>
    </message>
    <message>
        <source>Tool Tip Background</source>
        <translation>QuickInfo-Hintergrund</translation>
    </message>
    <message>
        <source>ScrollBar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>HotLight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>No Colour</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>Custom Colour ...</source>
        <translation>Eigene Farbe ...</translation>
    </message>
</context>
<context>
    <name>OrvkitComplex</name>
    <message>
        <source>Complex Division by Zero</source>
        <translation>Komplexe Division durch Null</translation>
    </message>
</context>
<context>
    <name>OrvkitConvert</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>OrvkitCurrEdit</name>
    <message>
        <source>Cannot have more than</source>
        <translation>Nicht mehr als</translation>
    </message>
    <message>
        <source> Decimal Places</source>
        <translation> Nachkommastellen zulässig</translation>
    </message>
</context>
<context>
    <name>OrvkitDateEdits</name>
    <message>
        <source>Format can only be changed for FormatType = edfCustom</source>
        <translation>Das Format lässt sich nur bei FormatType = edfCustom ändern</translation>
    </message>
</context>
<context>
    <name>OrvkitDateTime</name>
    <message>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Ungültige Uhrzeit</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Ungültiges Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Invalid Month</source>
        <translation>Ungültiger Monat</translation>
    </message>
</context>
<context>
    <name>OrvkitDateTimeComboBox</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>OrvkitDurationEdit</name>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>OrvkitEdit</name>
    <message>
        <source>Your entered Value is not acceptable!</source>
        <translation>Der eingegebene Wert ist nicht zulässig!</translation>
    </message>
</context>
<context>
    <name>OrvkitExpressions</name>
    <message>
        <source>Unknown Function</source>
        <translation>Unbekannte Funktion</translation>
    </message>
</context>
<context>
    <name>OrvkitFpu</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch Null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>OrvkitFractEdit</name>
    <message>
        <source>&apos;%1&apos; is not a valid fraction</source>
        <translation>„%1“ ist kein gültiger Bruch</translation>
    </message>
</context>
<context>
    <name>OrvkitFractions</name>
    <message>
        <source>Denominator cannot be 0</source>
        <translation>Der Nenner darf nicht 0 sein</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
</context>
<context>
    <name>OrvkitLabel</name>
    <message>
        <source>A label can only be attached to another control inside a window</source>
        <translation>Ein Label lässt sich nur an ein anderes Steuerelement in einem Fenster anhängen</translation>
    </message>
</context>
<context>
    <name>OrvkitMath</name>
    <message>
        <source>Division by Zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Angle Magnitude Too Large</source>
        <translation>Betrag des Winkels zu groß</translation>
    </message>
    <message>
        <source>Value must be &lt;= 1</source>
        <translation>Der Wert muss &lt;= 1 sein</translation>
    </message>
    <message>
        <source>Invalid Value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>Value must be &gt; 0</source>
        <translation>Der Wert muss &gt; 0 sein</translation>
    </message>
    <message>
        <source>Power would cause Int64 overflow</source>
        <translation>Die Potenz würde einen Int64-Überlauf verursachen</translation>
    </message>
    <message>
        <source>Cannot Raise 0 to a Negative Power</source>
        <translation>0 kann nicht mit einem negativen Exponenten potenziert werden</translation>
    </message>
    <message>
        <source>Not Defined for that Value</source>
        <translation>Für diesen Wert nicht definiert</translation>
    </message>
    <message>
        <source>IP Address Components must be between 0 and 255</source>
        <translation>Die Teile einer IP-Adresse müssen zwischen 0 und 255 liegen</translation>
    </message>
    <message>
        <source>Invalid character found during Base Conversion</source>
        <translation>Ungültiges Zeichen bei der Umrechnung der Zahlenbasis</translation>
    </message>
</context>
<context>
    <name>OrvkitMatrix</name>
    <message>
        <source>Matrix is Empty</source>
        <translation>Die Matrix ist leer</translation>
    </message>
    <message>
        <source>Matrix contains Negatives</source>
        <translation>Die Matrix enthält negative Werte</translation>
    </message>
    <message>
        <source>Matrix contains Zeroes</source>
        <translation>Die Matrix enthält Nullen</translation>
    </message>
    <message>
        <source>Matrix contains values &lt;= 0</source>
        <translation>Die Matrix enthält Werte &lt;= 0</translation>
    </message>
    <message>
        <source>Rectangular Matrix Required</source>
        <translation>Rechteckige Matrix erforderlich</translation>
    </message>
    <message>
        <source>Square Matrix Required</source>
        <translation>Quadratische Matrix erforderlich</translation>
    </message>
    <message>
        <source>Invalid Row Number</source>
        <translation>Ungültige Zeilennummer</translation>
    </message>
    <message>
        <source>Invalid Column Number</source>
        <translation>Ungültige Spaltennummer</translation>
    </message>
</context>
<context>
    <name>OrvkitMatrixEdit</name>
    <message>
        <source>Unable to Invert the Matrix</source>
        <translation>Die Matrix lässt sich nicht invertieren</translation>
    </message>
</context>
<context>
    <name>OrvkitNumEdit</name>
    <message>
        <source>Your entered Value is below the lower limit of</source>
        <translation>Der eingegebene Wert liegt unter der Untergrenze von</translation>
    </message>
    <message>
        <source>Your entered Value is above the upper limit of</source>
        <translation>Der eingegebene Wert liegt über der Obergrenze von</translation>
    </message>
</context>
<context>
    <name>OrvkitPathMacros</name>
    <message>
        <source>Folder Not Found!</source>
        <translation>Ordner nicht gefunden!</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>OrvkitPositionConversions</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
</context>
<context>
    <name>OrvkitProgCalcEngine</name>
    <message>
        <source>Bin</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>32 bits</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>64 bits</source>
        <translation>64 Bit</translation>
    </message>
    <message>
        <source>No Spacing</source>
        <translation>Ohne Gruppierung</translation>
    </message>
    <message>
        <source>Byte Spacing</source>
        <translation>Nach Byte gruppiert</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>Nach Word gruppiert</translation>
    </message>
    <message>
        <source>DWord Spacing</source>
        <translation>Nach DWord gruppiert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Erweitern</translation>
    </message>
    <message>
        <source>MOD</source>
        <translation>MOD</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>NAND</source>
        <translation>NAND</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>XNOR</source>
        <translation>XNOR</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NOT</translation>
    </message>
    <message>
        <source>NEG</source>
        <translation>NEG</translation>
    </message>
    <message>
        <source>SHL</source>
        <translation>SHL</translation>
    </message>
    <message>
        <source>SHR</source>
        <translation>SHR</translation>
    </message>
    <message>
        <source>ROL</source>
        <translation>ROL</translation>
    </message>
    <message>
        <source>ROR</source>
        <translation>ROR</translation>
    </message>
</context>
<context>
    <name>OrvkitSpinEdit</name>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>OrvkitStateComboBox</name>
    <message>
        <source>ACT</source>
        <translation>ACT</translation>
    </message>
    <message>
        <source>Australian Capital Territory</source>
        <translation>Australisches Hauptstadtterritorium</translation>
    </message>
    <message>
        <source>NSW</source>
        <translation>NSW</translation>
    </message>
    <message>
        <source>New South Wales</source>
        <translation>New South Wales</translation>
    </message>
    <message>
        <source>NT</source>
        <translation>NT</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Northern Territory</translation>
    </message>
    <message>
        <source>QLD</source>
        <translation>QLD</translation>
    </message>
    <message>
        <source>Queensland</source>
        <translation>Queensland</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>South Australia</translation>
    </message>
    <message>
        <source>TAS</source>
        <translation>TAS</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tasmanien</translation>
    </message>
    <message>
        <source>VIC</source>
        <translation>VIC</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>WA</source>
        <translation>WA</translation>
    </message>
    <message>
        <source>Western Australia</source>
        <translation>Western Australia</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Armed Forces Americas</source>
        <translation>Streitkräfte (Amerika)</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>Armed Forces Europe</source>
        <translation>Streitkräfte (Europa)</translation>
    </message>
    <message>
        <source>AK</source>
        <translation>AK</translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>AL</translation>
    </message>
    <message>
        <source>Alabama</source>
        <translation>Alabama</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Armed Forces Pacific</source>
        <translation>Streitkräfte (Pazifik)</translation>
    </message>
    <message>
        <source>AR</source>
        <translation>AR</translation>
    </message>
    <message>
        <source>Arkansas</source>
        <translation>Arkansas</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanisch-Samoa</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>Arizona</source>
        <translation>Arizona</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>California</source>
        <translation>Kalifornien</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>Colorado</source>
        <translation>Colorado</translation>
    </message>
    <message>
        <source>CT</source>
        <translation>CT</translation>
    </message>
    <message>
        <source>Connecticut</source>
        <translation>Connecticut</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>District of Columbia</source>
        <translation>District of Columbia</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Delaware</source>
        <translation>Delaware</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>Florida</source>
        <translation>Florida</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>Federated States of Micronesia</source>
        <translation>Föderierte Staaten von Mikronesien</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GA</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>GU</source>
        <translation>GU</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>HI</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>IA</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Iowa</source>
        <translation>Iowa</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Idaho</source>
        <translation>Idaho</translation>
    </message>
    <message>
        <source>IL</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>Illinois</source>
        <translation>Illinois</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>Indiana</source>
        <translation>Indiana</translation>
    </message>
    <message>
        <source>KS</source>
        <translation>KS</translation>
    </message>
    <message>
        <source>Kansas</source>
        <translation>Kansas</translation>
    </message>
    <message>
        <source>KY</source>
        <translation>KY</translation>
    </message>
    <message>
        <source>Kentucky</source>
        <translation>Kentucky</translation>
    </message>
    <message>
        <source>LA</source>
        <translation>LA</translation>
    </message>
    <message>
        <source>Louisiana</source>
        <translation>Louisiana</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Massachusetts</source>
        <translation>Massachusetts</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>Maryland</source>
        <translation>Maryland</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Maine</source>
        <translation>Maine</translation>
    </message>
    <message>
        <source>MH</source>
        <translation>MH</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>MI</source>
        <translation>MI</translation>
    </message>
    <message>
        <source>Michigan</source>
        <translation>Michigan</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>MN</translation>
    </message>
    <message>
        <source>Minnesota</source>
        <translation>Minnesota</translation>
    </message>
    <message>
        <source>MO</source>
        <translation>MO</translation>
    </message>
    <message>
        <source>Missouri</source>
        <translation>Missouri</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nördliche Marianen</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Mississippi</source>
        <translation>Mississippi</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>Montana</source>
        <translation>Montana</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>North Carolina</source>
        <translation>North Carolina</translation>
    </message>
    <message>
        <source>ND</source>
        <translation>ND</translation>
    </message>
    <message>
        <source>North Dakota</source>
        <translation>North Dakota</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>Nebraska</source>
        <translation>Nebraska</translation>
    </message>
    <message>
        <source>NH</source>
        <translation>NH</translation>
    </message>
    <message>
        <source>New Hampshire</source>
        <translation>New Hampshire</translation>
    </message>
    <message>
        <source>NJ</source>
        <translation>NJ</translation>
    </message>
    <message>
        <source>New Jersey</source>
        <translation>New Jersey</translation>
    </message>
    <message>
        <source>NM</source>
        <translation>NM</translation>
    </message>
    <message>
        <source>New Mexico</source>
        <translation>New Mexico</translation>
    </message>
    <message>
        <source>NV</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>Nevada</source>
        <translation>Nevada</translation>
    </message>
    <message>
        <source>NY</source>
        <translation>NY</translation>
    </message>
    <message>
        <source>New York</source>
        <translation>New York</translation>
    </message>
    <message>
        <source>OH</source>
        <translation>OH</translation>
    </message>
    <message>
        <source>Ohio</source>
        <translation>Ohio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oklahoma</source>
        <translation>Oklahoma</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Oregon</source>
        <translation>Oregon</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Pennsylvania</source>
        <translation>Pennsylvania</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>PR</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>PW</source>
        <translation>PW</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>RI</source>
        <translation>RI</translation>
    </message>
    <message>
        <source>Rhode Island</source>
        <translation>Rhode Island</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>South Carolina</source>
        <translation>South Carolina</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>South Dakota</source>
        <translation>South Dakota</translation>
    </message>
    <message>
        <source>TN</source>
        <translation>TN</translation>
    </message>
    <message>
        <source>Tennessee</source>
        <translation>Tennessee</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>Texas</source>
        <translation>Texas</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>Utah</source>
        <translation>Utah</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>Virginia</source>
        <translation>Virginia</translation>
    </message>
    <message>
        <source>VI</source>
        <translation>VI</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Amerikanische Jungferninseln</translation>
    </message>
    <message>
        <source>VT</source>
        <translation>VT</translation>
    </message>
    <message>
        <source>Vermont</source>
        <translation>Vermont</translation>
    </message>
    <message>
        <source>Washington</source>
        <translation>Washington</translation>
    </message>
    <message>
        <source>WI</source>
        <translation>WI</translation>
    </message>
    <message>
        <source>Wisconsin</source>
        <translation>Wisconsin</translation>
    </message>
    <message>
        <source>WV</source>
        <translation>WV</translation>
    </message>
    <message>
        <source>West Virginia</source>
        <translation>West Virginia</translation>
    </message>
    <message>
        <source>WY</source>
        <translation>WY</translation>
    </message>
    <message>
        <source>Wyoming</source>
        <translation>Wyoming</translation>
    </message>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>Alberta</source>
        <translation>Alberta</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>British Columbia</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Manitoba</source>
        <translation>Manitoba</translation>
    </message>
    <message>
        <source>NB</source>
        <translation>NB</translation>
    </message>
    <message>
        <source>New Brunswick</source>
        <translation>New Brunswick</translation>
    </message>
    <message>
        <source>NL</source>
        <translation>NL</translation>
    </message>
    <message>
        <source>Newfoundland and Labrador</source>
        <translation>Neufundland und Labrador</translation>
    </message>
    <message>
        <source>NS</source>
        <translation>NS</translation>
    </message>
    <message>
        <source>Nova Scotia</source>
        <translation>Nova Scotia</translation>
    </message>
    <message>
        <source>Northwest Territories</source>
        <translation>Nordwest-Territorien</translation>
    </message>
    <message>
        <source>NU</source>
        <translation>NU</translation>
    </message>
    <message>
        <source>Nunavut</source>
        <translation>Nunavut</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Ontario</source>
        <translation>Ontario</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Prince Edward Island</source>
        <translation>Prinz-Edward-Insel</translation>
    </message>
    <message>
        <source>QC</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>Québec</source>
        <translation>Québec</translation>
    </message>
    <message>
        <source>SK</source>
        <translation>SK</translation>
    </message>
    <message>
        <source>Saskatchewan</source>
        <translation>Saskatchewan</translation>
    </message>
    <message>
        <source>YT</source>
        <translation>YT</translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation>Yukon</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>OrvkitStateCtrl</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
</context>
<context>
    <name>OrvkitTimeComboBox</name>
    <message>
        <source>Format can only be changed for FormatType = edfCustom</source>
        <translation>Das Format lässt sich nur bei FormatType = edfCustom ändern</translation>
    </message>
</context>
<context>
    <name>OrvkitTimeZones</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source> at </source>
        <translation> um </translation>
    </message>
    <message>
        <source> of </source>
        <translation> im </translation>
    </message>
</context>
<context>
    <name>OrvkitVector</name>
    <message>
        <source>Vector is Empty</source>
        <translation>Der Vektor ist leer</translation>
    </message>
    <message>
        <source>Vector contains Negatives</source>
        <translation>Der Vektor enthält negative Werte</translation>
    </message>
    <message>
        <source>Vector contains Zeroes</source>
        <translation>Der Vektor enthält Nullen</translation>
    </message>
    <message>
        <source>Vector contains values &lt;= 0</source>
        <translation>Der Vektor enthält Werte &lt;= 0</translation>
    </message>
</context>
<context>
    <name>OrvkitVectorEdit</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>OrvkitXML</name>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>OtherEditsPage</name>
    <message>
        <source>Just an Edit Box</source>
        <translation>Nur ein Eingabefeld</translation>
    </message>
    <message>
        <source>Line Edit Mode:</source>
        <translation>Linienmodus:</translation>
    </message>
    <message>
        <source>Toggle Font Size</source>
        <translation>Schriftgröße umschalten</translation>
    </message>
    <message>
        <source>Change Font Size:</source>
        <translation>Schriftgröße ändern:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Labelled Vector Edit</source>
        <translation>Beschrifteter Vektor</translation>
    </message>
    <message>
        <source>Matrix Edit</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Use Ctrl + Arrow Keys to Navigate inside Vectors and Matrices</source>
        <translation>Mit Strg + Pfeiltasten bewegen Sie sich in Vektoren und Matrizen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvkit Controls Demo</source>
        <translation>Orvkit-Steuerelemente-Demo</translation>
    </message>
</context>
<context>
    <name>SpinEditsPage</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Duration SpinEdit:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Month SpinEdit:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>DOW SpinEdit:</source>
        <translation>Wochentag:</translation>
    </message>
    <message>
        <source>Line Mode:</source>
        <translation>Linienmodus:</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Year SpinEdit:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Date SpinEdit:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>D</source>
        <translation>T</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Select the portion of the Date to Spin in the Date SpinEdit</source>
        <translation>Wählen Sie, welcher Teil des Datums sich im Datumsfeld mit den Pfeilen ändert</translation>
    </message>
    <message>
        <source>Currency SpinEdit:</source>
        <translation>Währungsbetrag:</translation>
    </message>
    <message>
        <source>Float SpinEdit:</source>
        <translation>Gleitkommazahl:</translation>
    </message>
    <message>
        <source>You may want to make a template out of the controls above.</source>
        <translation>Aus den Steuerelementen oben lässt sich eine Vorlage machen.</translation>
    </message>
    <message>
        <source>Flat Spin Edit Btns?</source>
        <translation>Flache Pfeiltasten?</translation>
    </message>
    <message>
        <source>When Checked all the Spin Edits Above will have &quot;Flat&quot; Up/Down Buttons</source>
        <translation>Wenn markiert, haben alle Drehfelder oben flache Auf-/Ab-Tasten</translation>
    </message>
</context>
<context>
    <name>orv::TAboutForm</name>
    <message>
        <source>About Orvkit</source>
        <translation>Über Orvkit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About.Txt not found!</source>
        <translation>About.Txt nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>orv::TForm1</name>
    <message>
        <source>Controls Demo for Orvkit for VCL v6.15.1</source>
        <translation>Steuerelemente-Demo für Orvkit für VCL v6.15.1</translation>
    </message>
    <message>
        <source>Edits</source>
        <translation>Eingabefelder</translation>
    </message>
    <message>
        <source>Other Edits</source>
        <translation>Weitere Eingabefelder</translation>
    </message>
    <message>
        <source>ComboBoxes</source>
        <translation>Auswahllisten</translation>
    </message>
    <message>
        <source>SpinEdits</source>
        <translation>Drehfelder</translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalEdit</name>
    <message>
        <source>Choose Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalcComponent</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation>Beenden und Ergebnis übernehmen</translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalcFormBase</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalendar</name>
    <message>
        <source>%1 holds no holiday list; the holidays were kept</source>
        <translation>%1 enthält keine Feiertagsliste; die Feiertage bleiben unverändert</translation>
    </message>
    <message>
        <source>Enter Desired Date</source>
        <translation>Gewünschtes Datum eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Fast Dates</source>
        <translation>&amp;Schnellwahl</translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalendarForm</name>
    <message>
        <source>Choose Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Choose Desired Month</source>
        <translation>Gewünschten Monat wählen</translation>
    </message>
    <message>
        <source>Choose Desired Year</source>
        <translation>Gewünschtes Jahr wählen</translation>
    </message>
    <message>
        <source>&amp;Fast Dates</source>
        <translation>&amp;Schnellwahl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>&amp;Nächster Monat</translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation>&amp;Vorheriger Monat</translation>
    </message>
    <message>
        <source>Start of the &amp;Year</source>
        <translation>&amp;Jahresanfang</translation>
    </message>
    <message>
        <source>End &amp;of the Year</source>
        <translation>Jahres&amp;ende</translation>
    </message>
</context>
<context>
    <name>orv::TOrvCustomCalcForm</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>Sine of Value</source>
        <translation>Sinus des Werts</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>Cosine of Value</source>
        <translation>Kosinus des Werts</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Tangent of Value</source>
        <translation>Tangens des Werts</translation>
    </message>
    <message>
        <source>inv</source>
        <translation>inv</translation>
    </message>
    <message>
        <source>Inverse Operation</source>
        <translation>Umkehrfunktion</translation>
    </message>
    <message>
        <source>hyp</source>
        <translation>hyp</translation>
    </message>
    <message>
        <source>Hyperbolic Operation</source>
        <translation>Hyperbelfunktion</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>Logarithm to Base 10</source>
        <translation>Logarithmus zur Basis 10</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>lg2</source>
        <translation>lg2</translation>
    </message>
    <message>
        <source>Logarithm to Base 2</source>
        <translation>Logarithmus zur Basis 2</translation>
    </message>
    <message>
        <source>exp</source>
        <translation>exp</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add To Memory</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract From Memory</source>
        <translation>Vom Speicher subtrahieren</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory Recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Raised to the Power of</source>
        <translation>Potenzieren</translation>
    </message>
    <message>
        <source>Pi (Constant)</source>
        <translation>Pi (Konstante)</translation>
    </message>
    <message>
        <source>Natural Constant</source>
        <translation>Eulersche Zahl</translation>
    </message>
    <message>
        <source>Squares the Value</source>
        <translation>Quadriert den Wert</translation>
    </message>
    <message>
        <source>Square Roots the Value</source>
        <translation>Zieht die Quadratwurzel</translation>
    </message>
    <message>
        <source>Inverts the Value</source>
        <translation>Bildet den Kehrwert</translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation>Beenden und Ergebnis übernehmen</translation>
    </message>
    <message>
        <source>Exit and Do Not Transfer Result</source>
        <translation>Beenden, ohne das Ergebnis zu übernehmen</translation>
    </message>
    <message>
        <source>Copy Value to ClipBoard</source>
        <translation>Wert in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste Value from Clipboard</source>
        <translation>Wert aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Radians or Degrees</source>
        <translation>Bogenmaß oder Grad</translation>
    </message>
    <message>
        <source>x Percent of y</source>
        <translation>x Prozent von y</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Nachkommastellen</translation>
    </message>
</context>
<context>
    <name>orv::TOrvProgCalcForm</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Cl</source>
        <translation>Cl</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Add To Memory</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>M-</source>
        <translation>M-</translation>
    </message>
    <message>
        <source>Subtract From Memory</source>
        <translation>Vom Speicher subtrahieren</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory Recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>xor</source>
        <translation>xor</translation>
    </message>
    <message>
        <source>exclusive or</source>
        <translation>exklusives Oder</translation>
    </message>
    <message>
        <source>nand</source>
        <translation>nand</translation>
    </message>
    <message>
        <source>not and</source>
        <translation>nicht und</translation>
    </message>
    <message>
        <source>nor</source>
        <translation>nor</translation>
    </message>
    <message>
        <source>not or</source>
        <translation>nicht oder</translation>
    </message>
    <message>
        <source>xnor</source>
        <translation>xnor</translation>
    </message>
    <message>
        <source>not exclusive or</source>
        <translation>nicht exklusives Oder</translation>
    </message>
    <message>
        <source>not</source>
        <translation>not</translation>
    </message>
    <message>
        <source>neg</source>
        <translation>neg</translation>
    </message>
    <message>
        <source>negate</source>
        <translation>negieren</translation>
    </message>
    <message>
        <source>shl</source>
        <translation>shl</translation>
    </message>
    <message>
        <source>shift left</source>
        <translation>nach links schieben</translation>
    </message>
    <message>
        <source>shr</source>
        <translation>shr</translation>
    </message>
    <message>
        <source>shift right</source>
        <translation>nach rechts schieben</translation>
    </message>
    <message>
        <source>rol</source>
        <translation>rol</translation>
    </message>
    <message>
        <source>rotate left</source>
        <translation>nach links rotieren</translation>
    </message>
    <message>
        <source>ror</source>
        <translation>ror</translation>
    </message>
    <message>
        <source>rotate right</source>
        <translation>nach rechts rotieren</translation>
    </message>
    <message>
        <source>mod</source>
        <translation>mod</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation>Beenden und Ergebnis übernehmen</translation>
    </message>
    <message>
        <source>Exit and Do Not Transfer Result</source>
        <translation>Beenden, ohne das Ergebnis zu übernehmen</translation>
    </message>
    <message>
        <source>Copy Value to ClipBoard</source>
        <translation>Wert in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste Value from Clipboard</source>
        <translation>Wert aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>choose desired base</source>
        <translation>gewünschte Zahlenbasis wählen</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>32 bits</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>64 bits</source>
        <translation>64 Bit</translation>
    </message>
    <message>
        <source>choose desired bit length</source>
        <translation>gewünschte Bitlänge wählen</translation>
    </message>
</context>
</TS>
