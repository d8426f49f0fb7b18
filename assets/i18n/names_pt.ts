<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>states</name>
    <message>
        <source>Alabama</source>
        <translation>Alabama</translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation>Alasca</translation>
    </message>
    <message>
        <source>Arizona</source>
        <translation>Arizona</translation>
    </message>
    <message>
        <source>Arkansas</source>
        <translation>Arkansas</translation>
    </message>
    <message>
        <source>California</source>
        <translation>Califórnia</translation>
    </message>
    <message>
        <source>Colorado</source>
        <translation>Colorado</translation>
    </message>
    <message>
        <source>Connecticut</source>
        <translation>Connecticut</translation>
    </message>
    <message>
        <source>Delaware</source>
        <translation>Delaware</translation>
    </message>
    <message>
        <source>Florida</source>
        <translation>Flórida</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Geórgia</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Havai</translation>
    </message>
    <message>
        <source>Idaho</source>
        <translation>Idaho</translation>
    </message>
    <message>
        <source>Illinois</source>
        <translation>Illinois</translation>
    </message>
    <message>
        <source>Indiana</source>
        <translation>Indiana</translation>
    </message>
    <message>
        <source>Iowa</source>
        <translation>Iowa</translation>
    </message>
    <message>
        <source>Kansas</source>
        <translation>Kansas</translation>
    </message>
    <message>
        <source>Kentucky</source>
        <translation>Kentucky</translation>
    </message>
    <message>
        <source>Louisiana</source>
        <translation>Luisiana</translation>
    </message>
    <message>
        <source>Maine</source>
        <translation>Maine</translation>
    </message>
    <message>
        <source>Maryland</source>
        <translation>Maryland</translation>
    </message>
    <message>
        <source>Massachusetts</source>
        <translation>Massachusetts</translation>
    </message>
    <message>
        <source>Michigan</source>
        <translation>Michigan</translation>
    </message>
    <message>
        <source>Minnesota</source>
        <translation>Minnesota</translation>
    </message>
    <message>
        <source>Mississippi</source>
        <translation>Mississippi</translation>
    </message>
    <message>
        <source>Missouri</source>
        <translation>Missouri</translation>
    </message>
    <message>
        <source>Montana</source>
        <translation>Montana</translation>
    </message>
    <message>
        <source>Nebraska</source>
        <translation>Nebraska</translation>
    </message>
    <message>
        <source>Nevada</source>
        <translation>Nevada</translation>
    </message>
    <message>
        <source>New Hampshire</source>
        <translation>Nova Hampshire</translation>
    </message>
    <message>
        <source>New Jersey</source>
        <translation>Nova Jérsia</translation>
    </message>
    <message>
        <source>New Mexico</source>
        <translation>Novo México</translation>
    </message>
    <message>
        <source>New York</source>
        <translation>Nova Iorque</translation>
    </message>
    <message>
        <source>North Carolina</source>
        <translation>Carolina do Norte</translation>
    </message>
    <message>
        <source>North Dakota</source>
        <translation>Dakota do Norte</translation>
    </message>
    <message>
        <source>Ohio</source>
        <translation>Ohio</translation>
    </message>
    <message>
        <source>Oklahoma</source>
        <translation>Oklahoma</translation>
    </message>
    <message>
        <source>Oregon</source>
        <translation>Oregon</translation>
    </message>
    <message>
        <source>Pennsylvania</source>
        <translation>Pensilvânia</translation>
    </message>
    <message>
        <source>Rhode Island</source>
        <translation>Rhode Island</translation>
    </message>
    <message>
        <source>South Carolina</source>
        <translation>Carolina do Sul</translation>
    </message>
    <message>
        <source>South Dakota</source>
        <translation>Dakota do Sul</translation>
    </message>
    <message>
        <source>Tennessee</source>
        <translation>Tennessee</translation>
    </message>
    <message>
        <source>Texas</source>
        <translation>Texas</translation>
    </message>
    <message>
        <source>Utah</source>
        <translation>Utah</translation>
    </message>
    <message>
        <source>Vermont</source>
        <translation>Vermont</translation>
    </message>
    <message>
        <source>Virginia</source>
        <translation>Virgínia</translation>
    </message>
    <message>
        <source>Washington</source>
        <translation>Washington</translation>
    </message>
    <message>
        <source>West Virginia</source>
        <translation>Virgínia Ocidental</translation>
    </message>
    <message>
        <source>Wisconsin</source>
        <translation>Wisconsin</translation>
    </message>
    <message>
        <source>Wyoming</source>
        <translation>Wyoming</translation>
    </message>
</context>
<context>
    <name>cities</name>
    <message>
        <source>Tucson</source>
        <translation>Tucson</translation>
    </message>
    <message>
        <source>Spokane</source>
        <translation>Spokane</translation>
    </message>
    <message>
        <source>Anchorage</source>
        <translation>Anchorage</translation>
    </message>
    <message>
        <source>Seattle</source>
        <translation>Seattle</translation>
    </message>
    <message>
        <source>Portland</source>
        <translation>Portland</translation>
    </message>
    <message>
        <source>Dayton</source>
        <translation>Dayton</translation>
    </message>
    <message>
        <source>San Francisco</source>
        <translation>São Francisco</translation>
    </message>
    <message>
        <source>Fresno</source>
        <translation>Fresno</translation>
    </message>
    <message>
        <source>San Diego</source>
        <translation>San Diego</translation>
    </message>
    <message>
        <source>Los Angeles</source>
        <translation>Los Angeles</translation>
    </message>
    <message>
        <source>Bakersfield</source>
        <translation>Bakersfield</translation>
    </message>
    <message>
        <source>Las Vegas</source>
        <translation>Las Vegas</translation>
    </message>
    <message>
        <source>Colorado Springs</source>
        <translation>Colorado Springs</translation>
    </message>
    <message>
        <source>El Paso</source>
        <translation>El Paso</translation>
    </message>
    <message>
        <source>Albuquerque</source>
        <translation>Albuquerque</translation>
    </message>
    <message>
        <source>Amarillo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Lubbock</source>
        <translation>Lubbock</translation>
    </message>
    <message>
        <source>Dallas</source>
        <translation>Dallas</translation>
    </message>
    <message>
        <source>Wichita</source>
        <translation>Wichita</translation>
    </message>
    <message>
        <source>Kansas City</source>
        <translation>Kansas City</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>Omaha</translation>
    </message>
    <message>
        <source>Tulsa</source>
        <translation>Tulsa</translation>
    </message>
    <message>
        <source>Shreveport</source>
        <translation>Shreveport</translation>
    </message>
    <message>
        <source>San Antonio</source>
        <translation>San Antonio</translation>
    </message>
    <message>
        <source>Laredo</source>
        <translation>Laredo</translation>
    </message>
    <message>
        <source>Corpus Christi</source>
        <translation>Corpus Christi</translation>
    </message>
    <message>
        <source>Houston</source>
        <translation>Houston</translation>
    </message>
    <message>
        <source>Rockford</source>
        <translation>Rockford</translation>
    </message>
    <message>
        <source>Milwaukee</source>
        <translation>Milwaukee</translation>
    </message>
    <message>
        <source>Grand Rapids</source>
        <translation>Grand Rapids</translation>
    </message>
    <message>
        <source>Detroit</source>
        <translation>Detroit</translation>
    </message>
    <message>
        <source>Buffalo</source>
        <translation>Buffalo</translation>
    </message>
    <message>
        <source>Rochester</source>
        <translation>Rochester</translation>
    </message>
    <message>
        <source>Worcester</source>
        <translation>Worcester</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>New Orleans</source>
        <translation>Nova Orleães</translation>
    </message>
    <message>
        <source>Orlando</source>
        <translation>Orlando</translation>
    </message>
    <message>
        <source>Jacksonville</source>
        <translation>Jacksonville</translation>
    </message>
    <message>
        <source>Tampa</source>
        <translation>Tampa</translation>
    </message>
    <message>
        <source>Miami</source>
        <translation>Miami</translation>
    </message>
    <message>
        <source>Memphis</source>
        <translation>Memphis</translation>
    </message>
    <message>
        <source>Huntsville</source>
        <translation>Huntsville</translation>
    </message>
    <message>
        <source>Birmingham</source>
        <translation>Birmingham</translation>
    </message>
    <message>
        <source>St. Louis</source>
        <translation>Saint Louis</translation>
    </message>
    <message>
        <source>Chicago</source>
        <translation>Chicago</translation>
    </message>
    <message>
        <source>Louisville</source>
        <translation>Louisville</translation>
    </message>
    <message>
        <source>Cincinnati</source>
        <translation>Cincinnati</translation>
    </message>
    <message>
        <source>Fort Wayne</source>
        <translation>Fort Wayne</translation>
    </message>
    <message>
        <source>Toledo</source>
        <translation>Toledo</translation>
    </message>
    <message>
        <source>Cleveland</source>
        <translation>Cleveland</translation>
    </message>
    <message>
        <source>Pittsburgh</source>
        <translation>Pittsburgh</translation>
    </message>
    <message>
        <source>Chattanooga</source>
        <translation>Chattanooga</translation>
    </message>
    <message>
        <source>Knoxville</source>
        <translation>Knoxville</translation>
    </message>
    <message>
        <source>Charlotte</source>
        <translation>Charlotte</translation>
    </message>
    <message>
        <source>Greensboro</source>
        <translation>Greensboro</translation>
    </message>
    <message>
        <source>Philadelphia</source>
        <translation>Filadélfia</translation>
    </message>
    <message>
        <source>Norfolk</source>
        <translation>Norfolk</translation>
    </message>
    <message>
        <source>Washington</source>
        <translation>Washington</translation>
    </message>
    <message>
        <source>New York</source>
        <translation>Nova Iorque</translation>
    </message>
    <message>
        <source>Olympia</source>
        <translation>Olympia</translation>
    </message>
    <message>
        <source>Bismarck</source>
        <translation>Bismarck</translation>
    </message>
    <message>
        <source>Helena</source>
        <translation>Helena</translation>
    </message>
    <message>
        <source>St. Paul</source>
        <translation>Saint Paul</translation>
    </message>
    <message>
        <source>Salem</source>
        <translation>Salem</translation>
    </message>
    <message>
        <source>Pierre</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Augusta</source>
        <translation>Augusta</translation>
    </message>
    <message>
        <source>Boise</source>
        <translation>Boise</translation>
    </message>
    <message>
        <source>Concord</source>
        <translation>Concord</translation>
    </message>
    <message>
        <source>Madison</source>
        <translation>Madison</translation>
    </message>
    <message>
        <source>Lansing</source>
        <translation>Lansing</translation>
    </message>
    <message>
        <source>Albany</source>
        <translation>Albany</translation>
    </message>
    <message>
        <source>Boston</source>
        <translation>Boston</translation>
    </message>
    <message>
        <source>Providence</source>
        <translation>Providence</translation>
    </message>
    <message>
        <source>Hartford</source>
        <translation>Hartford</translation>
    </message>
    <message>
        <source>Des Moines</source>
        <translation>Des Moines</translation>
    </message>
    <message>
        <source>Cheyenne</source>
        <translation>Cheyenne</translation>
    </message>
    <message>
        <source>Lincoln</source>
        <translation>Lincoln</translation>
    </message>
    <message>
        <source>Salt Lake City</source>
        <translation>Salt Lake City</translation>
    </message>
    <message>
        <source>Harrisburg</source>
        <translation>Harrisburg</translation>
    </message>
    <message>
        <source>Trenton</source>
        <translation>Trenton</translation>
    </message>
    <message>
        <source>Columbus</source>
        <translation>Columbus</translation>
    </message>
    <message>
        <source>Indianapolis</source>
        <translation>Indianápolis</translation>
    </message>
    <message>
        <source>Denver</source>
        <translation>Denver</translation>
    </message>
    <message>
        <source>Dover</source>
        <translation>Dover</translation>
    </message>
    <message>
        <source>Carson City</source>
        <translation>Carson City</translation>
    </message>
    <message>
        <source>Topeka</source>
        <translation>Topeka</translation>
    </message>
    <message>
        <source>Annapolis</source>
        <translation>Annapolis</translation>
    </message>
    <message>
        <source>Jefferson City</source>
        <translation>Jefferson City</translation>
    </message>
    <message>
        <source>Sacramento</source>
        <translation>Sacramento</translation>
    </message>
    <message>
        <source>Charleston</source>
        <translation>Charleston</translation>
    </message>
    <message>
        <source>Frankfort</source>
        <translation>Frankfort</translation>
    </message>
    <message>
        <source>Richmond</source>
        <translation>Richmond</translation>
    </message>
    <message>
        <source>Nashville</source>
        <translation>Nashville</translation>
    </message>
    <message>
        <source>Raleigh</source>
        <translation>Raleigh</translation>
    </message>
    <message>
        <source>Santa Fe</source>
        <translation>Santa Fé</translation>
    </message>
    <message>
        <source>Oklahoma City</source>
        <translation>Oklahoma City</translation>
    </message>
    <message>
        <source>Little Rock</source>
        <translation>Little Rock</translation>
    </message>
    <message>
        <source>Columbia</source>
        <translation>Columbia</translation>
    </message>
    <message>
        <source>Atlanta</source>
        <translation>Atlanta</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Montgomery</source>
        <translation>Montgomery</translation>
    </message>
    <message>
        <source>Jackson</source>
        <translation>Jackson</translation>
    </message>
    <message>
        <source>Tallahassee</source>
        <translation>Tallahassee</translation>
    </message>
    <message>
        <source>Baton Rouge</source>
        <translation>Baton Rouge</translation>
    </message>
    <message>
        <source>Austin</source>
        <translation>Austin</translation>
    </message>
    <message>
        <source>Montpelier</source>
        <translation>Montpelier</translation>
    </message>
    <message>
        <source>Juneau</source>
        <translation>Juneau</translation>
    </message>
    <message>
        <source>Honolulu</source>
        <translation>Honolulu</translation>
    </message>
    <message>
        <source>Springfield</source>
        <translation>Springfield</translation>
    </message>
</context>
</TS>
