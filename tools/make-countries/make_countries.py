#!/usr/bin/env python3
"""Writes data/database/countries.sav, the country list the editor reads whenever it
creates a world.

Six lines per country, countries 1..206 in order, Windows-1252 bytes, CR LF line ends:
  1. names: German,English,French,Spanish,Italian (the first also stands for every
     language the later entries do not replace)
  2. short codes, same form, at most three characters each
  3. continent: 0 Europe, 1 South America, 2 North America, 3 Africa, 4 Asia, 5 Oceania
  4. first (default) language number of the country; it is also the country's name group
  5. second language number; 0 when the country has none (0 is also German, which is why
     an empty language slot and German look alike)
  6. the value kept in bits 3..7 of the continent byte; 0 for every country

Continents follow the football confederations (Australia plays in Asia, Israel and
Kazakhstan in Europe, Guyana and Suriname in North America).

Country 14 is Germany and 45 is Spain; the other European countries fill the remaining
slots alphabetically by English name, then come South America, North America, Africa,
Asia and Oceania, each alphabetically by English name.

Run from anywhere: python3 tools/make-countries/make_countries.py
"""

import pathlib
import sys
import unicodedata

# Language numbers. 0..4 are the database languages; the rest are name cultures and
# languages of the countries below. They double as name-pool groups, so they stay
# within 0..62, the groups the master build resets and fills from the name lists.
LANGUAGES = [
    "German", "English", "French", "Spanish", "Italian",
    "Portuguese", "Dutch", "Danish", "Swedish", "Norwegian",
    "Finnish", "Icelandic", "Polish", "Czech", "Slovak",
    "Hungarian", "Romanian", "Bulgarian", "Greek", "Turkish",
    "Russian", "Ukrainian", "Belarusian", "Croatian", "Serbian",
    "Bosnian", "Slovenian", "Macedonian", "Albanian", "Estonian",
    "Latvian", "Lithuanian", "Georgian", "Armenian", "Azerbaijani",
    "Kazakh", "Hebrew", "Maltese", "Catalan", "Arabic",
    "Persian", "Japanese", "Korean", "Chinese", "Thai",
    "Vietnamese", "Malay", "Indonesian", "Hindi", "Urdu",
    "Bengali", "Swahili", "Amharic", "Somali", "Malagasy",
    "Filipino", "Khmer", "Burmese", "Uzbek", "Nepali",
    "Sinhala", "Mongolian", "Lao",
]
L = {name: number for number, name in enumerate(LANGUAGES)}
NONE = None  # no second language; written as 0

EUROPE, SOUTH_AMERICA, NORTH_AMERICA, AFRICA, ASIA, OCEANIA = range(6)

# (continent, code, German, English, French, Spanish, Italian, first language, second language)
COUNTRIES = [
    # Europe
    (EUROPE, "ALB", "Albanien", "Albania", "Albanie", "Albania", "Albania", "Albanian", NONE),
    (EUROPE, "AND", "Andorra", "Andorra", "Andorre", "Andorra", "Andorra", "Catalan", "Spanish"),
    (EUROPE, "ARM", "Armenien", "Armenia", "Arménie", "Armenia", "Armenia", "Armenian", "Russian"),
    (EUROPE, "AUT", "Österreich", "Austria", "Autriche", "Austria", "Austria", "German", NONE),
    (EUROPE, "AZE", "Aserbaidschan", "Azerbaijan", "Azerbaïdjan", "Azerbaiyán", "Azerbaigian",
     "Azerbaijani", "Russian"),
    (EUROPE, "BLR", "Belarus", "Belarus", "Biélorussie", "Bielorrusia", "Bielorussia",
     "Belarusian", "Russian"),
    (EUROPE, "BEL", "Belgien", "Belgium", "Belgique", "Bélgica", "Belgio", "Dutch", "French"),
    (EUROPE, "BIH", "Bosnien und Herzegowina", "Bosnia and Herzegovina", "Bosnie-Herzégovine",
     "Bosnia y Herzegovina", "Bosnia ed Erzegovina", "Bosnian", "Serbian"),
    (EUROPE, "BUL", "Bulgarien", "Bulgaria", "Bulgarie", "Bulgaria", "Bulgaria", "Bulgarian", NONE),
    (EUROPE, "CRO", "Kroatien", "Croatia", "Croatie", "Croacia", "Croazia", "Croatian", NONE),
    (EUROPE, "CYP", "Zypern", "Cyprus", "Chypre", "Chipre", "Cipro", "Greek", "Turkish"),
    (EUROPE, "CZE", "Tschechien", "Czech Republic", "République tchèque", "República Checa",
     "Repubblica Ceca", "Czech", NONE),
    (EUROPE, "DEN", "Dänemark", "Denmark", "Danemark", "Dinamarca", "Danimarca", "Danish", NONE),
    (EUROPE, "ENG", "England", "England", "Angleterre", "Inglaterra", "Inghilterra", "English", NONE),
    (EUROPE, "EST", "Estland", "Estonia", "Estonie", "Estonia", "Estonia", "Estonian", "Russian"),
    (EUROPE, "FRO", "Färöer", "Faroe Islands", "Îles Féroé", "Islas Feroe", "Isole Fær Øer",
     "Danish", NONE),
    (EUROPE, "FIN", "Finnland", "Finland", "Finlande", "Finlandia", "Finlandia", "Finnish", "Swedish"),
    (EUROPE, "FRA", "Frankreich", "France", "France", "Francia", "Francia", "French", NONE),
    (EUROPE, "GEO", "Georgien", "Georgia", "Géorgie", "Georgia", "Georgia", "Georgian", NONE),
    (EUROPE, "GER", "Deutschland", "Germany", "Allemagne", "Alemania", "Germania", "German", NONE),
    (EUROPE, "GIB", "Gibraltar", "Gibraltar", "Gibraltar", "Gibraltar", "Gibilterra", "English",
     "Spanish"),
    (EUROPE, "GRE", "Griechenland", "Greece", "Grèce", "Grecia", "Grecia", "Greek", NONE),
    (EUROPE, "HUN", "Ungarn", "Hungary", "Hongrie", "Hungría", "Ungheria", "Hungarian", NONE),
    (EUROPE, "ISL", "Island", "Iceland", "Islande", "Islandia", "Islanda", "Icelandic", NONE),
    (EUROPE, "ISR", "Israel", "Israel", "Israël", "Israel", "Israele", "Hebrew", "Arabic"),
    (EUROPE, "ITA", "Italien", "Italy", "Italie", "Italia", "Italia", "Italian", NONE),
    (EUROPE, "KAZ", "Kasachstan", "Kazakhstan", "Kazakhstan", "Kazajistán", "Kazakistan", "Kazakh",
     "Russian"),
    (EUROPE, "KVX", "Kosovo", "Kosovo", "Kosovo", "Kosovo", "Kosovo", "Albanian", "Serbian"),
    (EUROPE, "LVA", "Lettland", "Latvia", "Lettonie", "Letonia", "Lettonia", "Latvian", "Russian"),
    (EUROPE, "LIE", "Liechtenstein", "Liechtenstein", "Liechtenstein", "Liechtenstein",
     "Liechtenstein", "German", NONE),
    (EUROPE, "LTU", "Litauen", "Lithuania", "Lituanie", "Lituania", "Lituania", "Lithuanian", NONE),
    (EUROPE, "LUX", "Luxemburg", "Luxembourg", "Luxembourg", "Luxemburgo", "Lussemburgo", "French",
     "German"),
    (EUROPE, "MLT", "Malta", "Malta", "Malte", "Malta", "Malta", "Maltese", "English"),
    (EUROPE, "MDA", "Moldau", "Moldova", "Moldavie", "Moldavia", "Moldavia", "Romanian", "Russian"),
    (EUROPE, "MNE", "Montenegro", "Montenegro", "Monténégro", "Montenegro", "Montenegro", "Serbian",
     NONE),
    (EUROPE, "NED", "Niederlande", "Netherlands", "Pays-Bas", "Países Bajos", "Paesi Bassi", "Dutch",
     NONE),
    (EUROPE, "MKD", "Nordmazedonien", "North Macedonia", "Macédoine du Nord", "Macedonia del Norte",
     "Macedonia del Nord", "Macedonian", "Albanian"),
    (EUROPE, "NIR", "Nordirland", "Northern Ireland", "Irlande du Nord", "Irlanda del Norte",
     "Irlanda del Nord", "English", NONE),
    (EUROPE, "NOR", "Norwegen", "Norway", "Norvège", "Noruega", "Norvegia", "Norwegian", NONE),
    (EUROPE, "POL", "Polen", "Poland", "Pologne", "Polonia", "Polonia", "Polish", NONE),
    (EUROPE, "POR", "Portugal", "Portugal", "Portugal", "Portugal", "Portogallo", "Portuguese", NONE),
    (EUROPE, "IRL", "Irland", "Republic of Ireland", "Irlande", "Irlanda", "Irlanda", "English",
     NONE),
    (EUROPE, "ROU", "Rumänien", "Romania", "Roumanie", "Rumanía", "Romania", "Romanian", NONE),
    (EUROPE, "RUS", "Russland", "Russia", "Russie", "Rusia", "Russia", "Russian", NONE),
    (EUROPE, "SMR", "San Marino", "San Marino", "Saint-Marin", "San Marino", "San Marino", "Italian",
     NONE),
    (EUROPE, "SCO", "Schottland", "Scotland", "Écosse", "Escocia", "Scozia", "English", NONE),
    (EUROPE, "SRB", "Serbien", "Serbia", "Serbie", "Serbia", "Serbia", "Serbian", NONE),
    (EUROPE, "SVK", "Slowakei", "Slovakia", "Slovaquie", "Eslovaquia", "Slovacchia", "Slovak",
     "Hungarian"),
    (EUROPE, "SVN", "Slowenien", "Slovenia", "Slovénie", "Eslovenia", "Slovenia", "Slovenian", NONE),
    (EUROPE, "ESP", "Spanien", "Spain", "Espagne", "España", "Spagna", "Spanish", "Catalan"),
    (EUROPE, "SWE", "Schweden", "Sweden", "Suède", "Suecia", "Svezia", "Swedish", NONE),
    (EUROPE, "SUI", "Schweiz", "Switzerland", "Suisse", "Suiza", "Svizzera", "German", "French"),
    (EUROPE, "TUR", "Türkei", "Turkey", "Turquie", "Turquía", "Turchia", "Turkish", NONE),
    (EUROPE, "UKR", "Ukraine", "Ukraine", "Ukraine", "Ucrania", "Ucraina", "Ukrainian", "Russian"),
    (EUROPE, "WAL", "Wales", "Wales", "Pays de Galles", "Gales", "Galles", "English", NONE),
    # South America
    (SOUTH_AMERICA, "ARG", "Argentinien", "Argentina", "Argentine", "Argentina", "Argentina",
     "Spanish", NONE),
    (SOUTH_AMERICA, "BOL", "Bolivien", "Bolivia", "Bolivie", "Bolivia", "Bolivia", "Spanish", NONE),
    (SOUTH_AMERICA, "BRA", "Brasilien", "Brazil", "Brésil", "Brasil", "Brasile", "Portuguese", NONE),
    (SOUTH_AMERICA, "CHI", "Chile", "Chile", "Chili", "Chile", "Cile", "Spanish", NONE),
    (SOUTH_AMERICA, "COL", "Kolumbien", "Colombia", "Colombie", "Colombia", "Colombia", "Spanish",
     NONE),
    (SOUTH_AMERICA, "ECU", "Ecuador", "Ecuador", "Équateur", "Ecuador", "Ecuador", "Spanish", NONE),
    (SOUTH_AMERICA, "PAR", "Paraguay", "Paraguay", "Paraguay", "Paraguay", "Paraguay", "Spanish",
     NONE),
    (SOUTH_AMERICA, "PER", "Peru", "Peru", "Pérou", "Perú", "Perù", "Spanish", NONE),
    (SOUTH_AMERICA, "URU", "Uruguay", "Uruguay", "Uruguay", "Uruguay", "Uruguay", "Spanish", NONE),
    (SOUTH_AMERICA, "VEN", "Venezuela", "Venezuela", "Venezuela", "Venezuela", "Venezuela",
     "Spanish", NONE),
    # North and Central America and the Caribbean
    (NORTH_AMERICA, "ATG", "Antigua und Barbuda", "Antigua and Barbuda", "Antigua-et-Barbuda",
     "Antigua y Barbuda", "Antigua e Barbuda", "English", NONE),
    (NORTH_AMERICA, "ARU", "Aruba", "Aruba", "Aruba", "Aruba", "Aruba", "Dutch", "Spanish"),
    (NORTH_AMERICA, "BAH", "Bahamas", "Bahamas", "Bahamas", "Bahamas", "Bahamas", "English", NONE),
    (NORTH_AMERICA, "BRB", "Barbados", "Barbados", "Barbade", "Barbados", "Barbados", "English",
     NONE),
    (NORTH_AMERICA, "BLZ", "Belize", "Belize", "Belize", "Belice", "Belize", "English", "Spanish"),
    (NORTH_AMERICA, "BER", "Bermuda", "Bermuda", "Bermudes", "Bermudas", "Bermuda", "English", NONE),
    (NORTH_AMERICA, "CAN", "Kanada", "Canada", "Canada", "Canadá", "Canada", "English", "French"),
    (NORTH_AMERICA, "CAY", "Kaimaninseln", "Cayman Islands", "Îles Caïmans", "Islas Caimán",
     "Isole Cayman", "English", NONE),
    (NORTH_AMERICA, "CRC", "Costa Rica", "Costa Rica", "Costa Rica", "Costa Rica", "Costa Rica",
     "Spanish", NONE),
    (NORTH_AMERICA, "CUB", "Kuba", "Cuba", "Cuba", "Cuba", "Cuba", "Spanish", NONE),
    (NORTH_AMERICA, "CUW", "Curaçao", "Curaçao", "Curaçao", "Curazao", "Curaçao", "Dutch",
     "English"),
    (NORTH_AMERICA, "DMA", "Dominica", "Dominica", "Dominique", "Dominica", "Dominica", "English",
     NONE),
    (NORTH_AMERICA, "DOM", "Dominikanische Republik", "Dominican Republic",
     "République dominicaine", "República Dominicana", "Repubblica Dominicana", "Spanish", NONE),
    (NORTH_AMERICA, "SLV", "El Salvador", "El Salvador", "Salvador", "El Salvador", "El Salvador",
     "Spanish", NONE),
    (NORTH_AMERICA, "GRN", "Grenada", "Grenada", "Grenade", "Granada", "Grenada", "English", NONE),
    (NORTH_AMERICA, "GUA", "Guatemala", "Guatemala", "Guatemala", "Guatemala", "Guatemala",
     "Spanish", NONE),
    (NORTH_AMERICA, "GUY", "Guyana", "Guyana", "Guyana", "Guyana", "Guyana", "English", NONE),
    (NORTH_AMERICA, "HAI", "Haiti", "Haiti", "Haïti", "Haití", "Haiti", "French", NONE),
    (NORTH_AMERICA, "HON", "Honduras", "Honduras", "Honduras", "Honduras", "Honduras", "Spanish",
     NONE),
    (NORTH_AMERICA, "JAM", "Jamaika", "Jamaica", "Jamaïque", "Jamaica", "Giamaica", "English", NONE),
    (NORTH_AMERICA, "MEX", "Mexiko", "Mexico", "Mexique", "México", "Messico", "Spanish", NONE),
    (NORTH_AMERICA, "NCA", "Nicaragua", "Nicaragua", "Nicaragua", "Nicaragua", "Nicaragua",
     "Spanish", NONE),
    (NORTH_AMERICA, "PAN", "Panama", "Panama", "Panama", "Panamá", "Panama", "Spanish", NONE),
    (NORTH_AMERICA, "PUR", "Puerto Rico", "Puerto Rico", "Porto Rico", "Puerto Rico", "Porto Rico",
     "Spanish", "English"),
    (NORTH_AMERICA, "SKN", "St. Kitts und Nevis", "Saint Kitts and Nevis",
     "Saint-Christophe-et-Niévès", "San Cristóbal y Nieves", "Saint Kitts e Nevis", "English",
     NONE),
    (NORTH_AMERICA, "LCA", "St. Lucia", "Saint Lucia", "Sainte-Lucie", "Santa Lucía", "Santa Lucia",
     "English", NONE),
    (NORTH_AMERICA, "VIN", "St. Vincent und Grenadinen", "St Vincent and the Grenadines",
     "Saint-Vincent-et-Grenadines", "San Vicente y las Granadinas", "Saint Vincent e Grenadine",
     "English", NONE),
    (NORTH_AMERICA, "SUR", "Suriname", "Suriname", "Suriname", "Surinam", "Suriname", "Dutch", NONE),
    (NORTH_AMERICA, "TRI", "Trinidad und Tobago", "Trinidad and Tobago", "Trinité-et-Tobago",
     "Trinidad y Tobago", "Trinidad e Tobago", "English", NONE),
    (NORTH_AMERICA, "USA", "USA", "United States", "États-Unis", "Estados Unidos", "Stati Uniti",
     "English", "Spanish"),
    # Africa
    (AFRICA, "ALG", "Algerien", "Algeria", "Algérie", "Argelia", "Algeria", "Arabic", "French"),
    (AFRICA, "ANG", "Angola", "Angola", "Angola", "Angola", "Angola", "Portuguese", NONE),
    (AFRICA, "BEN", "Benin", "Benin", "Bénin", "Benín", "Benin", "French", NONE),
    (AFRICA, "BOT", "Botswana", "Botswana", "Botswana", "Botsuana", "Botswana", "English", NONE),
    (AFRICA, "BFA", "Burkina Faso", "Burkina Faso", "Burkina Faso", "Burkina Faso", "Burkina Faso",
     "French", NONE),
    (AFRICA, "BDI", "Burundi", "Burundi", "Burundi", "Burundi", "Burundi", "French", "Swahili"),
    (AFRICA, "CMR", "Kamerun", "Cameroon", "Cameroun", "Camerún", "Camerun", "French", "English"),
    (AFRICA, "CPV", "Kap Verde", "Cape Verde", "Cap-Vert", "Cabo Verde", "Capo Verde", "Portuguese",
     NONE),
    (AFRICA, "CTA", "Zentralafrikanische Republik", "Central African Republic",
     "République centrafricaine", "República Centroafricana", "Repubblica Centrafricana", "French",
     NONE),
    (AFRICA, "CHA", "Tschad", "Chad", "Tchad", "Chad", "Ciad", "French", "Arabic"),
    (AFRICA, "COM", "Komoren", "Comoros", "Comores", "Comoras", "Comore", "French", "Arabic"),
    (AFRICA, "CGO", "Kongo", "Congo", "Congo", "Congo", "Congo", "French", NONE),
    (AFRICA, "COD", "DR Kongo", "DR Congo", "RD Congo", "RD Congo", "RD del Congo", "French",
     "Swahili"),
    (AFRICA, "DJI", "Dschibuti", "Djibouti", "Djibouti", "Yibuti", "Gibuti", "French", "Arabic"),
    (AFRICA, "EGY", "Ägypten", "Egypt", "Égypte", "Egipto", "Egitto", "Arabic", NONE),
    (AFRICA, "EQG", "Äquatorialguinea", "Equatorial Guinea", "Guinée équatoriale",
     "Guinea Ecuatorial", "Guinea Equatoriale", "Spanish", "French"),
    (AFRICA, "ERI", "Eritrea", "Eritrea", "Érythrée", "Eritrea", "Eritrea", "English", "Arabic"),
    (AFRICA, "SWZ", "Eswatini", "Eswatini", "Eswatini", "Esuatini", "Eswatini", "English", NONE),
    (AFRICA, "ETH", "Äthiopien", "Ethiopia", "Éthiopie", "Etiopía", "Etiopia", "Amharic", "English"),
    (AFRICA, "GAB", "Gabun", "Gabon", "Gabon", "Gabón", "Gabon", "French", NONE),
    (AFRICA, "GAM", "Gambia", "Gambia", "Gambie", "Gambia", "Gambia", "English", NONE),
    (AFRICA, "GHA", "Ghana", "Ghana", "Ghana", "Ghana", "Ghana", "English", NONE),
    (AFRICA, "GUI", "Guinea", "Guinea", "Guinée", "Guinea", "Guinea", "French", NONE),
    (AFRICA, "GNB", "Guinea-Bissau", "Guinea-Bissau", "Guinée-Bissau", "Guinea-Bisáu",
     "Guinea-Bissau", "Portuguese", NONE),
    (AFRICA, "CIV", "Elfenbeinküste", "Ivory Coast", "Côte d'Ivoire", "Costa de Marfil",
     "Costa d'Avorio", "French", NONE),
    (AFRICA, "KEN", "Kenia", "Kenya", "Kenya", "Kenia", "Kenya", "Swahili", "English"),
    (AFRICA, "LES", "Lesotho", "Lesotho", "Lesotho", "Lesoto", "Lesotho", "English", NONE),
    (AFRICA, "LBR", "Liberia", "Liberia", "Liberia", "Liberia", "Liberia", "English", NONE),
    (AFRICA, "LBY", "Libyen", "Libya", "Libye", "Libia", "Libia", "Arabic", NONE),
    (AFRICA, "MAD", "Madagaskar", "Madagascar", "Madagascar", "Madagascar", "Madagascar", "Malagasy",
     "French"),
    (AFRICA, "MWI", "Malawi", "Malawi", "Malawi", "Malaui", "Malawi", "English", NONE),
    (AFRICA, "MLI", "Mali", "Mali", "Mali", "Malí", "Mali", "French", NONE),
    (AFRICA, "MTN", "Mauretanien", "Mauritania", "Mauritanie", "Mauritania", "Mauritania", "Arabic",
     "French"),
    (AFRICA, "MRI", "Mauritius", "Mauritius", "Maurice", "Mauricio", "Mauritius", "English",
     "French"),
    (AFRICA, "MAR", "Marokko", "Morocco", "Maroc", "Marruecos", "Marocco", "Arabic", "French"),
    (AFRICA, "MOZ", "Mosambik", "Mozambique", "Mozambique", "Mozambique", "Mozambico", "Portuguese",
     NONE),
    (AFRICA, "NAM", "Namibia", "Namibia", "Namibie", "Namibia", "Namibia", "English", NONE),
    (AFRICA, "NIG", "Niger", "Niger", "Niger", "Níger", "Niger", "French", NONE),
    (AFRICA, "NGA", "Nigeria", "Nigeria", "Nigeria", "Nigeria", "Nigeria", "English", NONE),
    (AFRICA, "RWA", "Ruanda", "Rwanda", "Rwanda", "Ruanda", "Ruanda", "English", "French"),
    (AFRICA, "STP", "São Tomé und Príncipe", "São Tomé and Príncipe", "Sao Tomé-et-Principe",
     "Santo Tomé y Príncipe", "São Tomé e Príncipe", "Portuguese", NONE),
    (AFRICA, "SEN", "Senegal", "Senegal", "Sénégal", "Senegal", "Senegal", "French", NONE),
    (AFRICA, "SEY", "Seychellen", "Seychelles", "Seychelles", "Seychelles", "Seychelles", "English",
     "French"),
    (AFRICA, "SLE", "Sierra Leone", "Sierra Leone", "Sierra Leone", "Sierra Leona", "Sierra Leone",
     "English", NONE),
    (AFRICA, "SOM", "Somalia", "Somalia", "Somalie", "Somalia", "Somalia", "Somali", "Arabic"),
    (AFRICA, "RSA", "Südafrika", "South Africa", "Afrique du Sud", "Sudáfrica", "Sudafrica",
     "English", NONE),
    (AFRICA, "SSD", "Südsudan", "South Sudan", "Soudan du Sud", "Sudán del Sur", "Sudan del Sud",
     "English", "Arabic"),
    (AFRICA, "SDN", "Sudan", "Sudan", "Soudan", "Sudán", "Sudan", "Arabic", "English"),
    (AFRICA, "TAN", "Tansania", "Tanzania", "Tanzanie", "Tanzania", "Tanzania", "Swahili", "English"),
    (AFRICA, "TOG", "Togo", "Togo", "Togo", "Togo", "Togo", "French", NONE),
    (AFRICA, "TUN", "Tunesien", "Tunisia", "Tunisie", "Túnez", "Tunisia", "Arabic", "French"),
    (AFRICA, "UGA", "Uganda", "Uganda", "Ouganda", "Uganda", "Uganda", "English", "Swahili"),
    (AFRICA, "ZAM", "Sambia", "Zambia", "Zambie", "Zambia", "Zambia", "English", NONE),
    (AFRICA, "ZIM", "Simbabwe", "Zimbabwe", "Zimbabwe", "Zimbabue", "Zimbabwe", "English", NONE),
    # Asia
    (ASIA, "AFG", "Afghanistan", "Afghanistan", "Afghanistan", "Afganistán", "Afghanistan",
     "Persian", NONE),
    (ASIA, "AUS", "Australien", "Australia", "Australie", "Australia", "Australia", "English", NONE),
    (ASIA, "BHR", "Bahrain", "Bahrain", "Bahreïn", "Baréin", "Bahrein", "Arabic", NONE),
    (ASIA, "BAN", "Bangladesch", "Bangladesh", "Bangladesh", "Bangladés", "Bangladesh", "Bengali",
     "English"),
    (ASIA, "BHU", "Bhutan", "Bhutan", "Bhoutan", "Bután", "Bhutan", "English", "Nepali"),
    (ASIA, "BRU", "Brunei", "Brunei", "Brunei", "Brunéi", "Brunei", "Malay", "English"),
    (ASIA, "CAM", "Kambodscha", "Cambodia", "Cambodge", "Camboya", "Cambogia", "Khmer", NONE),
    (ASIA, "CHN", "China", "China", "Chine", "China", "Cina", "Chinese", NONE),
    (ASIA, "TPE", "Chinesisch Taipeh", "Chinese Taipei", "Taipei chinois", "China Taipéi",
     "Taipei Cinese", "Chinese", NONE),
    (ASIA, "GUM", "Guam", "Guam", "Guam", "Guam", "Guam", "English", NONE),
    (ASIA, "HKG", "Hongkong", "Hong Kong", "Hong Kong", "Hong Kong", "Hong Kong", "Chinese",
     "English"),
    (ASIA, "IND", "Indien", "India", "Inde", "India", "India", "Hindi", "English"),
    (ASIA, "IDN", "Indonesien", "Indonesia", "Indonésie", "Indonesia", "Indonesia", "Indonesian",
     NONE),
    (ASIA, "IRN", "Iran", "Iran", "Iran", "Irán", "Iran", "Persian", NONE),
    (ASIA, "IRQ", "Irak", "Iraq", "Irak", "Irak", "Iraq", "Arabic", NONE),
    (ASIA, "JPN", "Japan", "Japan", "Japon", "Japón", "Giappone", "Japanese", NONE),
    (ASIA, "JOR", "Jordanien", "Jordan", "Jordanie", "Jordania", "Giordania", "Arabic", NONE),
    (ASIA, "KUW", "Kuwait", "Kuwait", "Koweït", "Kuwait", "Kuwait", "Arabic", NONE),
    (ASIA, "KGZ", "Kirgisistan", "Kyrgyzstan", "Kirghizistan", "Kirguistán", "Kirghizistan",
     "Russian", NONE),
    (ASIA, "LAO", "Laos", "Laos", "Laos", "Laos", "Laos", "Lao", NONE),
    (ASIA, "LBN", "Libanon", "Lebanon", "Liban", "Líbano", "Libano", "Arabic", "French"),
    (ASIA, "MAC", "Macau", "Macau", "Macao", "Macao", "Macao", "Chinese", "Portuguese"),
    (ASIA, "MAS", "Malaysia", "Malaysia", "Malaisie", "Malasia", "Malaysia", "Malay", "English"),
    (ASIA, "MDV", "Malediven", "Maldives", "Maldives", "Maldivas", "Maldive", "English", NONE),
    (ASIA, "MNG", "Mongolei", "Mongolia", "Mongolie", "Mongolia", "Mongolia", "Mongolian", NONE),
    (ASIA, "MYA", "Myanmar", "Myanmar", "Myanmar", "Myanmar", "Myanmar", "Burmese", NONE),
    (ASIA, "NEP", "Nepal", "Nepal", "Népal", "Nepal", "Nepal", "Nepali", NONE),
    (ASIA, "PRK", "Nordkorea", "North Korea", "Corée du Nord", "Corea del Norte", "Corea del Nord",
     "Korean", NONE),
    (ASIA, "OMA", "Oman", "Oman", "Oman", "Omán", "Oman", "Arabic", NONE),
    (ASIA, "PAK", "Pakistan", "Pakistan", "Pakistan", "Pakistán", "Pakistan", "Urdu", "English"),
    (ASIA, "PLE", "Palästina", "Palestine", "Palestine", "Palestina", "Palestina", "Arabic", NONE),
    (ASIA, "PHI", "Philippinen", "Philippines", "Philippines", "Filipinas", "Filippine", "Filipino",
     "English"),
    (ASIA, "QAT", "Katar", "Qatar", "Qatar", "Catar", "Qatar", "Arabic", NONE),
    (ASIA, "KSA", "Saudi-Arabien", "Saudi Arabia", "Arabie saoudite", "Arabia Saudí",
     "Arabia Saudita", "Arabic", NONE),
    (ASIA, "SGP", "Singapur", "Singapore", "Singapour", "Singapur", "Singapore", "English",
     "Chinese"),
    (ASIA, "KOR", "Südkorea", "South Korea", "Corée du Sud", "Corea del Sur", "Corea del Sud",
     "Korean", NONE),
    (ASIA, "SRI", "Sri Lanka", "Sri Lanka", "Sri Lanka", "Sri Lanka", "Sri Lanka", "Sinhala", NONE),
    (ASIA, "SYR", "Syrien", "Syria", "Syrie", "Siria", "Siria", "Arabic", NONE),
    (ASIA, "TJK", "Tadschikistan", "Tajikistan", "Tadjikistan", "Tayikistán", "Tagikistan",
     "Persian", "Russian"),
    (ASIA, "THA", "Thailand", "Thailand", "Thaïlande", "Tailandia", "Thailandia", "Thai", NONE),
    (ASIA, "TLS", "Osttimor", "Timor-Leste", "Timor oriental", "Timor Oriental", "Timor Est",
     "Portuguese", "Indonesian"),
    (ASIA, "TKM", "Turkmenistan", "Turkmenistan", "Turkménistan", "Turkmenistán", "Turkmenistan",
     "Russian", NONE),
    (ASIA, "UAE", "Vereinigte Arabische Emirate", "United Arab Emirates", "Émirats arabes unis",
     "Emiratos Árabes Unidos", "Emirati Arabi Uniti", "Arabic", "English"),
    (ASIA, "UZB", "Usbekistan", "Uzbekistan", "Ouzbékistan", "Uzbekistán", "Uzbekistan", "Uzbek",
     "Russian"),
    (ASIA, "VIE", "Vietnam", "Vietnam", "Vietnam", "Vietnam", "Vietnam", "Vietnamese", NONE),
    (ASIA, "YEM", "Jemen", "Yemen", "Yémen", "Yemen", "Yemen", "Arabic", NONE),
    # Oceania
    (OCEANIA, "ASA", "Amerikanisch-Samoa", "American Samoa", "Samoa américaines", "Samoa Americana",
     "Samoa Americane", "English", NONE),
    (OCEANIA, "COK", "Cookinseln", "Cook Islands", "Îles Cook", "Islas Cook", "Isole Cook",
     "English", NONE),
    (OCEANIA, "FIJ", "Fidschi", "Fiji", "Fidji", "Fiyi", "Figi", "English", NONE),
    (OCEANIA, "NCL", "Neukaledonien", "New Caledonia", "Nouvelle-Calédonie", "Nueva Caledonia",
     "Nuova Caledonia", "French", NONE),
    (OCEANIA, "NZL", "Neuseeland", "New Zealand", "Nouvelle-Zélande", "Nueva Zelanda",
     "Nuova Zelanda", "English", NONE),
    (OCEANIA, "PNG", "Papua-Neuguinea", "Papua New Guinea", "Papouasie-Nouvelle-Guinée",
     "Papúa Nueva Guinea", "Papua Nuova Guinea", "English", NONE),
    (OCEANIA, "SAM", "Samoa", "Samoa", "Samoa", "Samoa", "Samoa", "English", NONE),
    (OCEANIA, "SOL", "Salomonen", "Solomon Islands", "Îles Salomon", "Islas Salomón",
     "Isole Salomone", "English", NONE),
    (OCEANIA, "TAH", "Tahiti", "Tahiti", "Tahiti", "Tahití", "Tahiti", "French", NONE),
    (OCEANIA, "TGA", "Tonga", "Tonga", "Tonga", "Tonga", "Tonga", "English", NONE),
    (OCEANIA, "VAN", "Vanuatu", "Vanuatu", "Vanuatu", "Vanuatu", "Vanuatu", "English", "French"),
]

FIXED = {14: "GER", 45: "ESP"}
COUNTRY_COUNT = 206
MAX_NAME = 29  # the longest name that fits the editor's 30-byte name fields


def sort_key(row):
    english = unicodedata.normalize("NFKD", row[3]).encode("ascii", "ignore").decode().lower()
    return (row[0], english)


def ordered_countries():
    fixed = {code: number for number, code in FIXED.items()}
    free = sorted((row for row in COUNTRIES if row[1] not in fixed), key=sort_key)
    by_code = {row[1]: row for row in COUNTRIES}
    ordered = []
    for number in range(1, COUNTRY_COUNT + 1):
        ordered.append(by_code[FIXED[number]] if number in FIXED else free.pop(0))
    return ordered


def check(rows):
    assert len(rows) == COUNTRY_COUNT, len(rows)
    assert len(LANGUAGES) <= 63
    codes = [row[1] for row in rows]
    assert len(set(codes)) == len(codes), "duplicate code"
    for column in range(2, 7):
        names = [row[column] for row in rows]
        duplicates = {n for n in names if names.count(n) > 1}
        assert not duplicates, duplicates
    for row in rows:
        continent, code, *names, first, second = row
        assert 0 <= continent <= 5
        assert 1 <= len(code) <= 3 and code.isascii() and code.isupper(), code
        for name in names:
            assert name and "," not in name and len(name) <= MAX_NAME, name
            assert name == name.strip(), name
            name.encode("cp1252")
        assert first in L, first
        assert second is NONE or (second in L and second != first), (code, second)


def lines_of(row):
    continent, code, *names, first, second = row
    return [
        ",".join(names),
        ",".join([code] * 5),
        str(continent),
        str(L[first]),
        str(0 if second is NONE else L[second]),
        "0",
    ]


def main():
    rows = ordered_countries()
    check(rows)
    text = "".join(line + "\r\n" for row in rows for line in lines_of(row))
    out = pathlib.Path(__file__).resolve().parents[2] / "data" / "database" / "countries.sav"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(text.encode("cp1252"))
    print(f"wrote {out} ({len(rows)} countries)", file=sys.stderr)


if __name__ == "__main__":
    main()
