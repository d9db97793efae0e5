<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BottomPanel</name>
    <message>
        <source>ReadOnly?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, controls above are made ReadOnly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Tracking?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Checked all Orv Controls allow Hot Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Checked, controls above are disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Checked, all Orv Controls are Flat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadOnly Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour to display when controls are Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnFocus Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour to Display when control receives focus and is not Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour to Display when the Mouse passes over the Control and it is not Read Only nor does it have the Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 The Orvkit developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrvTimerLabel Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Orvkit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcPopups</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup Centred Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup Centred Scientific Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup Centred Programmers Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorsPage</name>
    <message>
        <source>CalcEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency CalcEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific CalcEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above displays Float but allows Expression input, like 4+5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarsPage</name>
    <message>
        <source>Enter Desired Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup Centred Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecksPage</name>
    <message>
        <source>OrvCheckGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised Frame?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Frame?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunken Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboBoxesPage</name>
    <message>
        <source>Item %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month Combo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Combo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State Combo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which Country to have States selected from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Combo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csDropDown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csDropDownList:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoWidgets</name>
    <message>
        <source>Toggle Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditsPage</name>
    <message>
        <source>String Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just a lot of letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive Integer Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive Float Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific Float Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precentage Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Edit with Months:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Week Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float Edit with Auto Thousands Separators:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float Edit with Forced 2 Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try entering more than 2 decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed Fraction Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree/Minute/Second Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrvCurrency Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrvLongCurrency Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex Number Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Entering  &quot;+1&quot; or say &quot;-7&quot; into the above Date Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MiscPage</name>
    <message>
        <source>Item %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orv ListBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orv Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the labels caption field to see how this is done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitCalPanel</name>
    <message>
        <source>WNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Work Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitCalcEdit</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitCalcEngine</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- - - - ERROR - - - -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- - - - - - - - - - -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Root of Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x ^ y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x ^ 1/y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>div</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intdiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arcsin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sinh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arsinh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arccos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arcosh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arctan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tanh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>artanh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10^x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e^x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2^x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ln gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitColorList</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alice Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antique White (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquamarine (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azure (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bisque (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blanched Almond (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Violet (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burly Wood (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadet Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chartreuse (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chocolate (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cornflower Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corn Silk (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crimson (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Cyan (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Golden Rod (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Grey (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Khaki (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Magenta (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Olive Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Orange (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Orchid (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Red (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Salmon (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Sea Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Slate Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Slate Grey (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Turquoise (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Violet (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Pink (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Sky Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Grey (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodger Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Brick (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floral White (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gainsboro (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghost White (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golden Rod (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Yellow (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honey Dew (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Pink (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian Red (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ivory (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khaki (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender Blush (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lawn Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemon Chiffon (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Coral (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Cyan (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Golden Rod (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Grey (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Pink (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Salmon (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Sea Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Sky Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Slate Grey (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Steel Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Yellow (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linen (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Aquamarine (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Orchid (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Purple (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Sea Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Slate Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Spring Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Turquoise (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Violet Red (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midnight Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mint Cream (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misty Rose (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moccasin (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navajo White (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Lace (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive Drab (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange Red (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchid (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale Golden Rod (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale Turquoise (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale Violet Red (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papaya Whip (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peach Puff (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peru (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plum (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powder Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosy Brown (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saddle Brown (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salmon (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sandy Brown (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Shell (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sienna (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate Grey (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Blue (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thistle (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomato (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheat (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Smoke (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Green (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Clay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mist Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Blue 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubble Gum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Cherry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink Carnation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Bar Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application WorkSpace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Tip Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Tip Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScrollBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Colour ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitComplex</name>
    <message>
        <source>Complex Division by Zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitConvert</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitCurrEdit</name>
    <message>
        <source>Cannot have more than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitDateEdits</name>
    <message>
        <source>Format can only be changed for FormatType = edfCustom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitDateTime</name>
    <message>
        <source>Invalid Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitDateTimeComboBox</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitDurationEdit</name>
    <message>
        <source>weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitEdit</name>
    <message>
        <source>Your entered Value is not acceptable!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitExpressions</name>
    <message>
        <source>Unknown Function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitFpu</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitFractEdit</name>
    <message>
        <source>&apos;%1&apos; is not a valid fraction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitFractions</name>
    <message>
        <source>Denominator cannot be 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitLabel</name>
    <message>
        <source>A label can only be attached to another control inside a window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitMath</name>
    <message>
        <source>Division by Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Magnitude Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value must be &lt;= 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value must be &gt; 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power would cause Int64 overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Raise 0 to a Negative Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Defined for that Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Components must be between 0 and 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid character found during Base Conversion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitMatrix</name>
    <message>
        <source>Matrix is Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix contains Negatives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix contains Zeroes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix contains values &lt;= 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular Matrix Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Matrix Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Row Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Column Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitMatrixEdit</name>
    <message>
        <source>Unable to Invert the Matrix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitNumEdit</name>
    <message>
        <source>Your entered Value is below the lower limit of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your entered Value is above the upper limit of</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitPathMacros</name>
    <message>
        <source>Folder Not Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitPositionConversions</name>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitProgCalcEngine</name>
    <message>
        <source>Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DWord Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XNOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitSpinEdit</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitStateComboBox</name>
    <message>
        <source>ACT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australian Capital Territory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NSW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New South Wales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queensland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armed Forces Americas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armed Forces Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alabama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armed Forces Pacific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arkansas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arizona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>California</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecticut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>District of Columbia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delaware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Florida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Federated States of Micronesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idaho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illinois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kansas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kentucky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Louisiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massachusetts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maryland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Michigan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minnesota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missouri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mississippi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North Carolina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North Dakota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebraska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Hampshire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Jersey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Mexico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nevada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New York</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oklahoma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oregon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pennsylvania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhode Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Carolina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Dakota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tennessee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virginia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Washington</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wisconsin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West Virginia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alberta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manitoba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Brunswick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newfoundland and Labrador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova Scotia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northwest Territories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nunavut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ontario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prince Edward Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Québec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saskatchewan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yukon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitStateCtrl</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitTimeComboBox</name>
    <message>
        <source>Format can only be changed for FormatType = edfCustom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitTimeZones</name>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitVector</name>
    <message>
        <source>Vector is Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector contains Negatives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector contains Zeroes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector contains values &lt;= 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitVectorEdit</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvkitXML</name>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherEditsPage</name>
    <message>
        <source>Just an Edit Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Edit Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labelled Vector Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Ctrl + Arrow Keys to Navigate inside Vectors and Matrices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvkit Controls Demo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinEditsPage</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration SpinEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month SpinEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOW SpinEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year SpinEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date SpinEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the portion of the Date to Spin in the Date SpinEdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency SpinEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float SpinEdit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may want to make a template out of the controls above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Spin Edit Btns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Checked all the Spin Edits Above will have &quot;Flat&quot; Up/Down Buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TAboutForm</name>
    <message>
        <source>About Orvkit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.Txt not found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TForm1</name>
    <message>
        <source>Controls Demo for Orvkit for VCL v6.15.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBoxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpinEdits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalEdit</name>
    <message>
        <source>Choose Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalcComponent</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalcFormBase</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalendar</name>
    <message>
        <source>%1 holds no holiday list; the holidays were kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Desired Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast Dates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TOrvCalendarForm</name>
    <message>
        <source>Choose Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Desired Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Desired Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start of the &amp;Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End &amp;of the Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TOrvCustomCalcForm</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine of Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine of Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent of Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithm to Base 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lg2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithm to Base 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract From Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised to the Power of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi (Constant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squares the Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Roots the Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverts the Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit and Do Not Transfer Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Value to ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Value from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians or Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x Percent of y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TOrvProgCalcForm</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract From Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exclusive or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xnor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not exclusive or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shift left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shift right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit and Transfer Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit and Do Not Transfer Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Value to ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Value from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose desired base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose desired bit length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
