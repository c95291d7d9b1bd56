# The castle by day: an unhurried air in D dorian for harp and wooden flute over a held string drone and a hand drum.
# The air (bar 1), an answer that climbs to the high D (bar 9), and the air again with the flute above it (bar 17).
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 84 4 24

part pluck -2 -0.2
bars 1  "D4 F4 A4 G4         | A4:2 C5 B4,        | A4 G4 F4 E4        | D4:3 A3,"
bars 5  "F4 A4 D5 C5         | B4:2 A4 G4         | A4 F4 G4 E4        | D4:2 - A3,"
bars 9  "A4 C5 D5 E5         | F5:2 E5 D5         | C5 D5 E5 C5        | D5:3 A4,"
bars 13 "B4 D5 C5 A4         | G4:2 B4 A4         | F4 G4 A4 E4        | D4:2 E4 F4"
bars 17 "D4 F4 A4 G4         | A4:2 C5 B4,        | A4 G4 F4 E4        | D4:3 A3,"
bars 21 "F4 A4 D5 C5         | B4:2 A4 G4         | A4 F4 G4 E4        | D4:4"

# The harp's lower hand: open fifths on the beat.
part pluck -9 -0.5
bars 1  "D3+A3:2 D3+A3:2 | C3+G3:2 C3+G3:2 | F3+C4:2 C3+G3:2 | D3+A3:4"
bars 5  "D3+A3:2 F3+C4:2 | G3+D4:2 C3+G3:2 | F3+C4:2 A2+E3:2 | D3+A3:4"
bars 9  "F3+C4:2 F3+C4:2 | D3+A3:2 G3+D4:2 | C3+G3:2 A2+E3:2 | D3+A3:4"
bars 13 "G3+D4:2 G3+D4:2 | C3+G3:2 C3+G3:2 | F3+C4:2 A2+E3:2 | D3+A3:2 A2+E3:2"
bars 17 "D3+A3:2 D3+A3:2 | C3+G3:2 C3+G3:2 | F3+C4:2 C3+G3:2 | D3+A3:4"
bars 21 "D3+A3:2 F3+C4:2 | G3+D4:2 C3+G3:2 | F3+C4:2 A2+E3:2 | D3+A3:4"

part strings -13 0.1
bars 1  "D3:4 | C3:4 | F2:4 | D3:4 | D3:4 | G2:4 | A2:4 | D3:4"
bars 9  "F2:4 | D3:4 | C3:4 | D3:4 | G2:4 | C3:4 | A2:4 | D3:4"
bars 17 "D3:4 | C3:4 | F2:4 | D3:4 | D3:4 | G2:4 | A2:4 | D3:4"

# The flute sings the air's return an octave up, from bar 17.
part flute -8 0.4
bars 17 "- A5:2 G5        | F5:2 E5 D5       | C5:2 D5 E5        | F5:3 E5"
bars 21 "D5 F5 A5 G5      | F5:2 E5 D5       | C5 D5 E5:2        | D5:4"

part drum -12 0
bars 1  "D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 - D2, -"
bars 5  "D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 - D2, -"
bars 9  "D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 - D2, -"
bars 13 "D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 - D2, D2,"
bars 17 "D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 - D2, -"
bars 21 "D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 -:.5 D2:.5, D2, - | D2 - - -"

loop "$1" 60
