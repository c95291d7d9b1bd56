# The chemist's house by lamplight: a slow marimba tune in D minor over a dark drone, with the still bubbling between the beats.
# The tune rises (bar 1), climbs to the high D (bar 9) and comes home by way of the dominant (bar 15).
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 60 4 16

part marimba -2 -0.1
bars 1  "D5 F5 A5:1.5 G5:.5      | F5:2 D5 Bb4          | G4 Bb4 D5:1.5 C5:.5   | C#5:3 -"
bars 5  "A4 D5 F5:1.5 E5:.5      | F5 A5 C6:2           | Bb5:1.5 A5:.5 G5 D5   | E5:2 C#5:2"
bars 9  "D6:1.5 C6:.5 Bb5 F5     | A5:2 F5 C5           | G5:1.5 A5:.5 Bb5 G5   | F5:2 - A4"
bars 13 "Bb4 D5 F5 Bb5           | A5:1.5 G5:.5 F5 E5   | E5 C#5 A4 E5          | D5:3 -"

# The drone: the chord's root and fifth, held through each bar.
part pad -9 0
bars 1  "D3+A3:4 | Bb2+F3:4 | G2+D3:4 | A2+E3:4 | D3+A3:4 | F2+C3:4 | G2+D3:4 | A2+E3:4"
bars 9  "Bb2+F3:4 | F2+C3:4 | G2+D3:4 | D3+A3:4 | Bb2+F3:4 | G2+D3:4 | A2+E3:4 | D3+A3:4"

# The still, bubbling off the beat.
part drip -12 0.5
bars 1  "-:.5 A5:.5 -:1 D6:.5 -:1 F6:.5, | -:1 F5:.5, -:1.5 Bb5:.5 -:.5 | -:.5 G5:.5 -:1 D6:.5 -:1 Bb5:.5, | -:1.5 E6:.5, -:1 A5:.5 -:.5"
bars 5  "-:.5 A5:.5 -:1 D6:.5 -:1 F6:.5, | -:1 C6:.5, -:1.5 F5:.5 -:.5 | -:.5 G5:.5 -:1 D6:.5 -:1 Bb5:.5, | -:1.5 E6:.5, -:1 A5:.5 -:.5"
bars 9  "-:.5 F5:.5 -:1 Bb5:.5 -:1 D6:.5, | -:1 C6:.5, -:1.5 A5:.5 -:.5 | -:.5 G5:.5 -:1 Bb5:.5 -:1 D6:.5, | -:1.5 A5:.5, -:1 F5:.5 -:.5"
bars 13 "-:.5 F5:.5 -:1 Bb5:.5 -:1 D6:.5, | -:1 G5:.5, -:1.5 D6:.5 -:.5 | -:.5 E5:.5 -:1 A5:.5 -:1 C#6:.5, | -:1.5 D6:.5, -:1 A5:.5 -:.5"

# A glass bell at the head of each phrase.
part bell -14 -0.5
bars 1  "D6:4, | -:4 | -:4 | -:4 | A5:4, | -:4 | -:4 | -:4 | D6:4, | -:4 | -:4 | -:4 | F6:4, | -:4 | -:4 | -:4"

loop "$1" 75
