# The hunting hall in winter: a willow flute over a fifth that never stops, a lyre and a slow skin drum.
# In E, Dorian: the tune climbs out of the drone (bar 2), rises to the high E (bar 9) and settles home (bar 15).
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 66 4 16

part flute -4 0.1
bars 1  "-:4             | -:2 E4 G4           | A4:2 B4 A4        | G4:1.5 F#4:.5 E4:2"
bars 5  "D4 E4 G4 A4     | B4:3 -              | A4:1.5 G4:.5 E4 D4 | E4:4"
bars 9  "B4:2 D5 B4      | C#5:1.5 B4:.5 A4:2  | G4 A4 B4 D5       | E5:3 -"
bars 13 "D5:1.5 B4:.5 A4 G4 | A4:2 G4 E4       | D4:1.5 E4:.5 G4:1.5 F#4:.5 | E4:3 -"

# The drone: a bare fifth, and a slow voice moving above it from bar 5.
part pad -9 -0.15
drone="E2+B2:4"
bars 1  "$drone | $drone | $drone | $drone | $drone | $drone | $drone | $drone"
bars 9  "$drone | $drone | $drone | $drone | $drone | $drone | $drone | $drone"
part pad -15 0.35
bars 5  "G3:4 | B3:4 | A3:4  | G3:4"
bars 9  "D4:4 | C#4:4 | B3:4 | E4:4 | D4:4 | C#4:4 | B3:4 | G3:4"

# The lyre rocks between the fifth and the octave, and leans on A in the second half.
part pluck -8 -0.4
rock="E3 B3:.5 E4:.5, G4 B3,"
lean="A2 E3:.5 A3:.5, C#4 E3,"
bars 1  "$rock | $rock | $rock | $rock | $rock | $rock | $rock | $rock"
bars 9  "$lean | $rock | $lean | $rock | $lean | $rock | $lean | $rock"

# A skin drum like a slow heart.
part drum -6 0
beat="E2:1.5 E2:.5, -:1 B2,"
bars 1  "-:4   | $beat | $beat | $beat | $beat | $beat | $beat | $beat"
bars 9  "$beat | $beat | $beat | $beat | $beat | $beat | $beat | -:4"

loop "$1" 75
