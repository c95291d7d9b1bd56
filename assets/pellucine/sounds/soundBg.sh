# The flat after dark: a vibraphone-like bell over a walking bass and a soft pad, brushed on two and four. In F, easy swing.
# The tune turns round through the second dominant (bar 6) and a borrowed minor chord (bar 10) before coming home.
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 84 4 16

part bell -6 0.15
bars 1  "A4:1.5 G4:.5 F4 E4      | F4:3 -                   | -:.5 Bb4:.5 D5 C5:1.5 Bb4:.5 | A4:2 G4:2"
bars 5  "E5:1.5 D5:.5 C5 G4      | F#4:3 -                  | - D5:.5 C5:.5 Bb4 A4         | G4:2 E4:2"
bars 9  "F4:1.5 A4:.5 D5 C5      | Db5:2 C5:.5 Bb4:.5 Ab4   | G4:1.5 E4:.5 C5:2            | F#4:1.5 A4:.5 C5 D5"
bars 13 "F5:1.5 D5:.5 Bb4 A4     | G4:1.5 Bb4:.5 E4 G4      | F4:4                         | -:2 C5:.5 A4:.5 G4"

# The bass walks a note a beat.
part pluck -4 -0.2
bars 1  "F2 A2 C3 E3   | D2 F2 A2 C3   | G2 Bb2 D3 F3  | C3 Bb2 G2 E2"
bars 5  "A2 C3 E3 G3   | D3 C3 A2 F#2  | G2 A2 Bb2 D3  | C3 E3 G2 Bb2"
bars 9  "Bb2 D3 F3 A3  | Bb2 Db3 F3 Ab2 | A2 G2 E2 C3  | D3 F#2 A2 C3"
bars 13 "G2 Bb2 D3 F3  | C3 G2 E2 Bb2  | F2 C3 A2 E2   | C3 E3 G3 Bb2"

# The chords, held softly under it all.
part pad -16 0.3
bars 1  "A3+C4+E4:4  | F3+A3+C4:4  | Bb3+D4+F4:4 | Bb3+E4+G4:4"
bars 5  "G3+C4+E4:4  | F#3+A3+C4:4 | Bb3+D4+F4:4 | Bb3+E4+G4:4"
bars 9  "A3+D4+F4:4  | Ab3+Db4+F4:4 | G3+C4+E4:4 | F#3+A3+C4:4"
bars 13 "Bb3+D4+F4:4 | Bb3+E4+G4:4 | A3+C4+E4:4  | Bb3+E4+G4:4"

# Brushes: a soft skin on the second and fourth beats.
part drum -17 -0.05
bars 1  "-:1 A2, -:1 A2, | -:1 A2, -:1 A2, | -:1 A2, -:1 A2, | -:1 A2, -:1 A2,"
bars 5  "-:1 A2, -:1 A2, | -:1 A2, -:1 A2, | -:1 A2, -:1 A2, | -:1 A2, -:.5 A2:.5, A2,"
bars 9  "-:1 A2, -:1 A2, | -:1 A2, -:1 A2, | -:1 A2, -:1 A2, | -:1 A2, -:1 A2,"
bars 13 "-:1 A2, -:1 A2, | -:1 A2, -:1 A2, | -:1 A2, -:1 A2, | -:1 A2, -:.5 A2:.5, A2,"

loop "$1" 55
