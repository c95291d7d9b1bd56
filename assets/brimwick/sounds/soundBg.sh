# The magician's house: a slow music-box waltz in E minor with muted strings.
# A tune over a sinking bass (bar 1), a warmer middle (bar 9), and the tune again, ornamented (bar 17).
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 80 3 24

part musicbox 0 0.08
bars 1  "B4 E5:1.5 F#5:.5      | G5:2 D#5           | D5 G5:1.5 A5:.5    | E5:3"
bars 5  "G5 F#5:.5 E5:.5 B5    | A5:1.5 E5:.5 C5    | A#4 C#5 E5         | D#5:2 B5,"
bars 9  "C6:1.5 B5:.5 A5       | F#5 A5 D6          | B5:1.5 A5:.5 G5    | E5 G5 C6"
bars 13 "A5:1.5 G5:.5 F5       | E5 C5 A5           | F#5:2 E5           | D#5:1.5 F#5:.5, A5:.5, C5:.5,"
bars 17 "B4 E5:.5 G5:.5 F#5:.5 E5:.5 | G5:1.5 B5:.5 D#5 | D5 G5:.5 B5:.5 A5:.5 G5:.5 | E5:2 C#6,"
bars 21 "C6 A5:.5 F5:.5 C5     | G5:1.5 F#5:.5 D#5  | E5:3               | - B5, F#5,"

# The box's lower teeth mark the waltz.
part musicbox -10 -0.3
bars 1  "E4 G4+B4 G4+B4,   | D#4 G4+B4 G4+B4,  | D4 G4+B4 G4+B4,    | C#4 E4+A4 A4+C#5"
bars 5  "C4 E4+G4 G4+B4,   | A3 E4+A4 E4+A4,   | F#3 C#4+F#4 F#4,   | B3 F#4+A4 F#4+A4,"
bars 9  "A3 E4 C5          | D4 A4 C5          | G3 D4 B4           | C4 G4 E4"
bars 13 "F4 A4 C5          | C4 E4 A4          | B3 F#4 B4          | B3 F#4:2"
bars 17 "E4 G4+B4 G4+B4,   | D#4 G4+B4 G4+B4,  | D4 G4+B4 G4+B4,    | C#4 E4+A4 E4+A4,"
bars 21 "A3 F4+A4 F4+A4,   | B3 F#4+A4 F#4+A4, | E4 G4+B4 G4+B4,    | B3 D#4+A4:2"

part strings -9 -0.1
bars 1  "E3:3 | D#3:3 | D3:3 | C#3:3 | C3:3 | A2:3 | F#2:3 | B2:3"
bars 9  "A2:3 | D3:3  | G2:3 | C3:3  | F2:3 | A2:3 | B2:3  | B2:3"
bars 17 "E3:3 | D#3:3 | D3:3 | C#3:3 | A2:3 | B2:3 | E2:3  | B2:3"

# The inner strings join at bar 5, and a viola sings against the tune's return.
part strings -14 0.45
bars 5  "G3:3    | E3:3     | A#3:3   | F#3:3"
bars 9  "E3+C4:3 | F#3+C4:3 | G3+B3:3 | G3+E4:3 | A3+C4:3 | E3+C4:3 | F#3+E4:3 | A3+D#4:3"
part strings -11 0.45
bars 17 "G3:2 A3 | B3:3 | B3:2 G3 | A3:3 | C4:2 F4 | D#4:2 A3 | G3:3 | F#3:3,"

loop "$1" 72
