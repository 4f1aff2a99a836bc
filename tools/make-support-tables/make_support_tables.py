#!/usr/bin/env python3
"""Writes the support text tables of the program folder, data/database/fre/ (the language
folder of the French interface):

  StadiumList.txt        stadium types offered as the club's "Type de stade"
  shoe.txt               shoe types (number line first)
  faceIDs.txt            face ids of the player appearance
  TeamColour.txt         team colours, "<name>,<0xRRGGBB as decimal>" (number line first)
  MerchandiseColour.txt  merchandise colours, as the team colours (number line first)
  LeagueSystem.txt       the specific league systems, number n = script file "script/Lg<n>.txt"
  formation.txt          tactical formations
  ClubIDs.txt            club kits
  HairStyle.txt          hair styles

Each file: a first line with the number of entries, then two lines per entry, the text line
and the number line (number line first where noted). Windows-1252 bytes, CR LF line ends. The
entries are our own demo data.

Checks, each of which stops the script: every list fits its capacity (lists with a fixed
"none" entry at index 0 hold one entry less from the file), texts are at most 128 characters,
hold no comma where a colour follows, encode in Windows-1252, and numbers and colours are
unique within a list. The program relies on 24 team colours, 5 merchandise colours and
formations that begin "442 Standard", "442 Off", "442 Déf".

Run from anywhere: python3 tools/make-support-tables/make_support_tables.py
"""

import pathlib
import sys

MAX_TEXT = 128


STADIUMS = [
    (0, "Terrain communal"),
    (1, "Stade municipal"),
    (2, "Stade de ville moyenne"),
    (3, "Stade à l'anglaise"),
    (4, "Stade avec piste d'athlétisme"),
    (5, "Stade moderne"),
    (6, "Grand stade"),
    (7, "Stade olympique"),
    (8, "Stade couvert"),
    (9, "Stade historique"),
]

SHOES = [
    (1, "Blanches"),
    (2, "Noires"),
    (3, "Argentées"),
    (4, "Bleues"),
    (5, "Jaunes"),
]

FACES = [(1000 + n, f"Visage réaliste {n:02d}") for n in range(1, 41)]

TEAM_COLOURS = [
    (0, "Blanc", 0xFFFFFF),
    (1, "Noir", 0x000000),
    (2, "Rouge", 0xE30404),
    (3, "Bordeaux", 0x790000),
    (4, "Grenat", 0x8B1A2C),
    (5, "Orange", 0xFF7200),
    (6, "Jaune", 0xFFD200),
    (7, "Or", 0xD4AF37),
    (8, "Vert", 0x087400),
    (9, "Vert clair", 0x0EB102),
    (10, "Vert foncé", 0x00602B),
    (11, "Bleu ciel", 0x01BADC),
    (12, "Bleu", 0x0060FF),
    (13, "Bleu roi", 0x4169E1),
    (14, "Bleu marine", 0x1B2A57),
    (15, "Turquoise", 0x009C9C),
    (16, "Violet", 0x5C009C),
    (17, "Mauve", 0xB001DC),
    (18, "Rose", 0xDC0191),
    (19, "Marron", 0x62420F),
    (20, "Beige", 0xC9BA73),
    (21, "Gris", 0x808080),
    (22, "Gris clair", 0xC9C9C9),
    (23, "Argent", 0xAAA7A7),
]

MERCHANDISE_COLOURS = [
    (0, "Blanc", 0xFFFFFF),
    (1, "Noir", 0x000000),
    (2, "Rouge", 0xE30404),
    (3, "Bleu", 0x0060FF),
    (4, "Vert", 0x087400),
]

# The script files "script/Lg<n>.txt" shipped in data/script/.
LEAGUE_SYSTEMS = [
    (1, "1 division"),
    (2, "2 divisions (1-1)"),
    (3, "3 divisions (1-2)"),
    (4, "4 divisions avec barrage (1-1-2)"),
    (5, "5 divisions avec coupe de maintien (1-1-1-2)"),
]

FORMATIONS = [
    (0, "442 Standard"),
    (1, "442 Off"),
    (2, "442 Déf"),
    (3, "442 Losange"),
    (4, "433 Standard"),
    (5, "433 Off"),
    (6, "433 Déf"),
    (7, "451 Standard"),
    (8, "451 Off"),
    (9, "451 Déf"),
    (10, "352 Standard"),
    (11, "352 Off"),
    (12, "352 Déf"),
    (13, "532 Standard"),
    (14, "532 Déf"),
    (15, "541 Déf"),
    (16, "343 Off"),
    (17, "4231 Standard"),
    (18, "4141 Standard"),
    (19, "4312 Standard"),
    (20, "4321 Standard"),
]

CLUB_KITS = [
    (1, "Rouge uni, short blanc"),
    (2, "Blanc uni, short noir"),
    (3, "Bleu uni, short blanc"),
    (4, "Vert uni, short blanc"),
    (5, "Jaune uni, short bleu"),
    (6, "Noir uni, short noir"),
    (7, "Orange uni, short noir"),
    (8, "Bleu ciel uni, short marine"),
    (9, "Bordeaux uni, short blanc"),
    (10, "Violet uni, short blanc"),
    (11, "Rayures verticales rouge et blanc"),
    (12, "Rayures verticales noir et blanc"),
    (13, "Rayures verticales bleu et blanc"),
    (14, "Rayures verticales vert et blanc"),
    (15, "Rayures verticales jaune et noir"),
    (16, "Rayures verticales rouge et noir"),
    (17, "Rayures verticales bleu et noir"),
    (18, "Rayures verticales rouge et bleu"),
    (19, "Cerceaux vert et blanc"),
    (20, "Cerceaux bleu et blanc"),
    (21, "Cerceaux rouge et noir"),
    (22, "Moitié rouge, moitié blanc"),
    (23, "Moitié bleu, moitié noir"),
    (24, "Écharpe rouge sur blanc"),
    (25, "Écharpe blanche sur bleu"),
    (26, "Bande horizontale blanche sur vert"),
    (27, "Damier rouge et blanc"),
    (28, "Manches blanches, corps rouge"),
    (29, "Col en V marine, corps blanc"),
    (30, "Épaules noires, corps jaune"),
]

HAIR_STYLES = [
    (1, "Rasé"),
    (2, "Très court"),
    (3, "Court"),
    (4, "Court en brosse"),
    (5, "Court dégradé"),
    (6, "Court frisé"),
    (7, "Court avec raie"),
    (8, "Coupe militaire"),
    (9, "Crête"),
    (10, "Mi-long"),
    (11, "Mi-long bouclé"),
    (12, "Mi-long lissé en arrière"),
    (13, "Mi-long avec raie au milieu"),
    (14, "Long"),
    (15, "Long bouclé"),
    (16, "Long attaché"),
    (17, "Queue de cheval"),
    (18, "Catogan"),
    (19, "Chignon"),
    (20, "Tresses"),
    (21, "Nattes africaines"),
    (22, "Dreadlocks courtes"),
    (23, "Dreadlocks longues"),
    (24, "Afro court"),
    (25, "Afro"),
    (26, "Mulet"),
    (27, "Frange"),
    (28, "Coiffé en pointes"),
    (29, "Gominé"),
    (30, "Iroquoise"),
    (31, "Dégarni"),
    (32, "Calvitie"),
    (33, "Chauve"),
    (34, "Bandeau"),
    (35, "Ondulé"),
    (36, "Côtés rasés"),
    (37, "Houppette"),
    (38, "Boucles serrées"),
]

# file name, entries (number, text[, colour]), capacity, number first, "none" entry
TABLES = [
    ("StadiumList.txt", STADIUMS, 100, False, False),
    ("shoe.txt", SHOES, 5, True, False),
    ("faceIDs.txt", FACES, 6000, False, True),
    ("TeamColour.txt", TEAM_COLOURS, 30, True, False),
    ("MerchandiseColour.txt", MERCHANDISE_COLOURS, 5, True, False),
    ("LeagueSystem.txt", LEAGUE_SYSTEMS, 100, False, True),
    ("formation.txt", FORMATIONS, 25, False, False),
    ("ClubIDs.txt", CLUB_KITS, 1000, False, True),
    ("HairStyle.txt", HAIR_STYLES, 50, False, False),
]


def lines_of(entries, number_first):
    lines = [str(len(entries))]
    for entry in entries:
        number, text = entry[0], entry[1]
        if len(entry) == 3:
            text = f"{text},{entry[2]}"
        pair = [str(number), text] if number_first else [text, str(number)]
        lines.extend(pair)
    return lines


def check():
    problems = []
    for name, entries, capacity, _, none in TABLES:
        room = capacity - 1 if none else capacity
        if len(entries) > room:
            problems.append(f"{name}: {len(entries)} entries, room for {room}")
        numbers = [entry[0] for entry in entries]
        if len(set(numbers)) != len(numbers):
            problems.append(f"{name}: a number twice")
        colours = [entry[2] for entry in entries if len(entry) == 3]
        if len(set(colours)) != len(colours):
            # The badge view maps a chosen colour back to the first entry of that colour.
            problems.append(f"{name}: a colour twice")
        if none and 0 in numbers:
            problems.append(f"{name}: number 0 belongs to the fixed \"none\" entry")
        for entry in entries:
            text = entry[1]
            if len(text.encode("cp1252")) > MAX_TEXT or text != text.strip():
                problems.append(f"{name}: {text!r}")
            if len(entry) == 3 and ("," in text or not 0 <= entry[2] <= 0xFFFFFF):
                problems.append(f"{name}: {entry!r}")
    if len(TEAM_COLOURS) != 24 or len(MERCHANDISE_COLOURS) != 5:
        problems.append("24 team colours and 5 merchandise colours wanted")
    if [text for _, text in FORMATIONS[:3]] != ["442 Standard", "442 Off", "442 Déf"]:
        problems.append("formations must begin 442 Standard, 442 Off, 442 Déf")
    return problems


def main():
    problems = check()
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(1)
    folder = pathlib.Path(__file__).resolve().parents[2] / "data" / "database" / "fre"
    folder.mkdir(parents=True, exist_ok=True)
    for name, entries, _, number_first, _ in TABLES:
        text = "".join(line + "\r\n" for line in lines_of(entries, number_first))
        (folder / name).write_bytes(text.encode("cp1252"))
        print(f"wrote {folder / name} ({len(entries)} entries)", file=sys.stderr)


if __name__ == "__main__":
    main()
