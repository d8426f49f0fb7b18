"""Translation keys of the place names, in the order of the built-in tables.

The state names are the keys of the state table (table order, Alabama to Wyoming) with each
state's capital; the city names are the keys of the city table in its insertion order. A
capital without a city record (Springfield) still needs a city-context translation because
the capital quiz and the detail banner show it.
"""

STATES = [
    ("Alabama", "Montgomery"), ("Alaska", "Juneau"), ("Arizona", "Phoenix"),
    ("Arkansas", "Little Rock"), ("California", "Sacramento"), ("Colorado", "Denver"),
    ("Connecticut", "Hartford"), ("Delaware", "Dover"), ("Florida", "Tallahassee"),
    ("Georgia", "Atlanta"), ("Hawaii", "Honolulu"), ("Idaho", "Boise"),
    ("Illinois", "Springfield"), ("Indiana", "Indianapolis"), ("Iowa", "Des Moines"),
    ("Kansas", "Topeka"), ("Kentucky", "Frankfort"), ("Louisiana", "Baton Rouge"),
    ("Maine", "Augusta"), ("Maryland", "Annapolis"), ("Massachusetts", "Boston"),
    ("Michigan", "Lansing"), ("Minnesota", "St. Paul"), ("Mississippi", "Jackson"),
    ("Missouri", "Jefferson City"), ("Montana", "Helena"), ("Nebraska", "Lincoln"),
    ("Nevada", "Carson City"), ("New Hampshire", "Concord"), ("New Jersey", "Trenton"),
    ("New Mexico", "Santa Fe"), ("New York", "Albany"), ("North Carolina", "Raleigh"),
    ("North Dakota", "Bismarck"), ("Ohio", "Columbus"), ("Oklahoma", "Oklahoma City"),
    ("Oregon", "Salem"), ("Pennsylvania", "Harrisburg"), ("Rhode Island", "Providence"),
    ("South Carolina", "Columbia"), ("South Dakota", "Pierre"), ("Tennessee", "Nashville"),
    ("Texas", "Austin"), ("Utah", "Salt Lake City"), ("Vermont", "Montpelier"),
    ("Virginia", "Richmond"), ("Washington", "Olympia"), ("West Virginia", "Charleston"),
    ("Wisconsin", "Madison"), ("Wyoming", "Cheyenne"),
]

CITIES = [
    "Tucson", "Spokane", "Anchorage", "Seattle", "Portland", "Dayton", "San Francisco",
    "Fresno", "San Diego", "Los Angeles", "Bakersfield", "Las Vegas", "Colorado Springs",
    "El Paso", "Albuquerque", "Amarillo", "Lubbock", "Dallas", "Wichita", "Kansas City",
    "Omaha", "Tulsa", "Shreveport", "San Antonio", "Laredo", "Corpus Christi", "Houston",
    "Rockford", "Milwaukee", "Grand Rapids", "Detroit", "Buffalo", "Rochester", "Worcester",
    "Mobile", "New Orleans", "Orlando", "Jacksonville", "Tampa", "Miami", "Memphis",
    "Huntsville", "Birmingham", "St. Louis", "Chicago", "Louisville", "Cincinnati",
    "Fort Wayne", "Toledo", "Cleveland", "Pittsburgh", "Chattanooga", "Knoxville",
    "Charlotte", "Greensboro", "Philadelphia", "Norfolk", "Washington", "New York",
    "Olympia", "Bismarck", "Helena", "St. Paul", "Salem", "Pierre", "Augusta", "Boise",
    "Concord", "Madison", "Lansing", "Albany", "Boston", "Providence", "Hartford",
    "Des Moines", "Cheyenne", "Lincoln", "Salt Lake City", "Harrisburg", "Trenton",
    "Columbus", "Indianapolis", "Denver", "Dover", "Carson City", "Topeka", "Annapolis",
    "Jefferson City", "Sacramento", "Charleston", "Frankfort", "Richmond", "Nashville",
    "Raleigh", "Santa Fe", "Oklahoma City", "Little Rock", "Columbia", "Atlanta", "Phoenix",
    "Montgomery", "Jackson", "Tallahassee", "Baton Rouge", "Austin", "Montpelier", "Juneau",
    "Honolulu",
]

# Postal codes give the CLDR subdivision ids ("us" + lower-case code).
POSTAL = {
    "Alabama": "AL", "Alaska": "AK", "Arizona": "AZ", "Arkansas": "AR", "California": "CA",
    "Colorado": "CO", "Connecticut": "CT", "Delaware": "DE", "Florida": "FL", "Georgia": "GA",
    "Hawaii": "HI", "Idaho": "ID", "Illinois": "IL", "Indiana": "IN", "Iowa": "IA",
    "Kansas": "KS", "Kentucky": "KY", "Louisiana": "LA", "Maine": "ME", "Maryland": "MD",
    "Massachusetts": "MA", "Michigan": "MI", "Minnesota": "MN", "Mississippi": "MS",
    "Missouri": "MO", "Montana": "MT", "Nebraska": "NE", "Nevada": "NV", "New Hampshire": "NH",
    "New Jersey": "NJ", "New Mexico": "NM", "New York": "NY", "North Carolina": "NC",
    "North Dakota": "ND", "Ohio": "OH", "Oklahoma": "OK", "Oregon": "OR", "Pennsylvania": "PA",
    "Rhode Island": "RI", "South Carolina": "SC", "South Dakota": "SD", "Tennessee": "TN",
    "Texas": "TX", "Utah": "UT", "Vermont": "VT", "Virginia": "VA", "Washington": "WA",
    "West Virginia": "WV", "Wisconsin": "WI", "Wyoming": "WY",
}

# Cities that CLDR names through a time zone's exemplar city.
CLDR_ZONES = {
    "New York": "America/New_York", "Chicago": "America/Chicago", "Denver": "America/Denver",
    "Los Angeles": "America/Los_Angeles", "Phoenix": "America/Phoenix",
    "Anchorage": "America/Anchorage", "Juneau": "America/Juneau",
    "Honolulu": "Pacific/Honolulu", "Detroit": "America/Detroit", "Boise": "America/Boise",
    "Indianapolis": "America/Indianapolis", "Louisville": "America/Louisville",
}


def state_keys():
    return [s for s, _ in STATES]


def city_keys():
    """City keys: the city table, then capitals that have no city record."""
    keys = list(CITIES)
    keys += [c for _, c in STATES if c not in CITIES]
    return keys
