#!/bin/bash
# Scheme pictures of the bolted-joint window, drawn with ImageMagick into data/BitMaps/Uniones:
# <T>_01.jpg (elevation), <T>_02.jpg (second view) and, for end-plate joints, <T>chapa.jpg
# (the end plate with its bolt rows and yield lines).
set -eu
DEST="$(cd "$(dirname "$0")/../.." && pwd)/data/BitMaps/Uniones"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
mkdir -p "$DEST"

# Drawing primitives (400x300 canvas, y downwards); each prints MVG text.
l() { echo "line $1,$2 $3,$4"; }
r() { echo "rectangle $1,$2 $3,$4"; }
g() { echo "push graphic-context fill '#dcdcdc' rectangle $1,$2 $3,$4 pop graphic-context"; }
d() { echo "push graphic-context stroke-dasharray 6 4 stroke '#606060' line $1,$2 $3,$4 pop graphic-context"; }
t() { echo "push graphic-context stroke none fill '#101010' text $1,$2 '$3' pop graphic-context"; }
ts() { echo "push graphic-context stroke none fill '#101010' font-size 10 text $1,$2 '$3' pop graphic-context"; }
o() { echo "circle $1,$2 $(($1 + $3)),$2"; }                     # circle: centre, radius
ov() { o "$1" "$2" 6; l $(($1 - 9)) "$2" $(($1 + 9)) "$2"; l "$1" $(($2 - 9)) "$1" $(($2 + 9)); }  # bolt end-on
# Bolt seen from the side, axis horizontal from x1 to x2 at y: shank, head and nut.
bh() { l "$1" $(($3 - 4)) "$2" $(($3 - 4)); l "$1" $(($3 + 4)) "$2" $(($3 + 4))
       r $(($1 - 6)) $(($3 - 8)) "$1" $(($3 + 8)); r "$2" $(($3 - 8)) $(($2 + 6)) $(($3 + 8)); }
# The same, axis vertical from y1 to y2 at x.
bv() { l $(($3 - 4)) "$1" $(($3 - 4)) "$2"; l $(($3 + 4)) "$1" $(($3 + 4)) "$2"
       r $(($3 - 8)) $(($1 - 6)) $(($3 + 8)) "$1"; r $(($3 - 8)) "$2" $(($3 + 8)) $(($2 + 6)); }
# Dimension marks: vertical at x from y1 to y2, horizontal at y from x1 to x2, with a label.
cv() { l "$1" "$2" "$1" "$3"; l $(($1 - 4)) "$2" $(($1 + 4)) "$2"; l $(($1 - 4)) "$3" $(($1 + 4)) "$3"
       t $(($1 + 5)) $((($2 + $3) / 2 + 4)) "$4"; }
ch() { l "$1" "$3" "$2" "$3"; l "$1" $(($3 - 4)) "$1" $(($3 + 4)); l "$2" $(($3 - 4)) "$2" $(($3 + 4))
       t $((($1 + $2) / 2 - 4)) $(($3 - 5)) "$4"; }
zz() { l "$1" "$2" "$1" $(($2 + 20)); l "$1" $(($2 + 20)) $(($1 - 6)) $(($2 + 26)); l $(($1 - 6)) $(($2 + 26)) $(($1 + 6)) $(($2 + 32))
       l $(($1 + 6)) $(($2 + 32)) "$1" $(($2 + 38)); l "$1" $(($2 + 38)) "$1" "$3"; }   # break line
pinta() {  # name, MVG text
  convert -size 400x300 xc:white -font "$FONT" -pointsize 12 -fill none -stroke '#202020' \
    -strokewidth 1.4 -draw "$2" -strip -quality 85 "$DEST/$1"
}

# --- End-plate joints. Beam flanges at y 110-118 and 202-210; plate x 110-122; column at left.
T=110; B=210
alzado() {  # type, plate top, plate bottom, rows...
  local tipo=$1 pt=$2 pb=$3 c=$B; shift 3
  [ "$tipo" = F20B ] && c=$pb
  r 30 10 110 290; l 40 10 40 290; l 100 10 100 290; t 48 284 "Pilar"
  g 40 $T 100 $((T + 8)); g 40 $((c - 8)) 100 $c; ts 42 $((c + 14)) "Rigidizador"
  g 110 "$pt" 122 "$pb"; t 150 $((pb + 40)) "Chapa frontal"; l 148 $((pb + 35)) 122 $((pb - 5))
  l 122 $T 384 $T; l 122 $((T + 8)) 384 $((T + 8)); l 122 $((B - 8)) 384 $((B - 8)); l 122 $B 384 $B
  zz 384 $((T - 4)) $((B + 4)); t 330 $((T + 50)) "Viga"
  for y in "$@"; do bh 100 122 "$y"; d 90 "$y" 140 "$y"; done
  cv 70 "$pt" "$1" "e1"; [ $# -gt 1 ] && cv 70 "${@: -2:1}" "${@: -1}" "p"
  cv 175 "$1" $((c - 4)) "z"; d 122 $((c - 4)) 190 $((c - 4))
  case $tipo in
    F01B|F01BC) g 122 150 250 155; t 200 146 "Rigidizador (t)"; cv 260 $T 152 "z" ;;
    F10B) g 124 $((T + 14)) 160 $((B - 14)); t 200 $((T + 30)) "Rigidizador (tc, b)"; l 198 $((T + 26)) 160 $((T + 40)) ;;
    F20B) echo "push graphic-context fill '#dcdcdc' polygon 122,$B 122,$pb 250,$B pop graphic-context"
          t 190 $((B + 26)) "Cartela"; cv 258 $B "$pb" "hc"; ch 122 250 $((T - 12)) "bc" ;;
  esac
  case $tipo in
    F00BC|F01BC) r 122 55 390 $T; t 300 70 "Losa"; d 14 72 390 72; t 200 86 "Armadura" ;;
    F10B|F20B) local x=$([ "$tipo" = F20B ] && echo 290 || echo 200)
      l $x $B $((x + 70)) 290; l $((x + 26)) $B $((x + 96)) 290; t $((x - 10)) 275 "Diagonal"
      d $x $B $((x + 60)) $B; t $((x + 22)) $((B + 16)) "α" ;;
  esac
}
frente() {  # type, plate top, plate bottom, rows...  (section at the plate)
  local tipo=$1 pt=$2 pb=$3; shift 3
  g 120 "$pt" 280 "$pb"
  r 135 $T 265 $((T + 10)); r 135 $((B - 10)) 265 $B; r 196 $((T + 10)) 204 $((B - 10))
  for y in "$@"; do ov 160 "$y"; ov 240 "$y"; done
  ch 135 265 $((pb + 18)) "b"; cv 290 $T $B "h"; t 210 $(((T + B) / 2 + 25)) "tw"; t 270 $((T + 10)) "tf"
  ch 120 160 $((pt - 8)) "e2"; ch 160 240 $((pt - 8)) "w"
  t 10 20 "Sección en la chapa frontal"
  case $tipo in
    F01B|F01BC) g 137 150 194 155; g 206 150 263 155; t 20 156 "Rigidizador" ;;
    F10B) g 205 $((T + 16)) 211 $((B - 16)); t 20 $((T + 40)) "Rigidizador" ;;
    F20B) g 196 $B 204 "$pb"; t 20 $((B + 20)) "Cartela" ;;
  esac
  case $tipo in
    F00BC|F01BC) r 40 $((T - 45)) 360 $((T - 5)); for x in 80 140 200 260 320; do o $x $((T - 30)) 4; done
                 t 44 $((T - 32)) "Losa" ;;
  esac
}
chapa() {  # type, plate top, plate bottom, rows...  (the plate with its yield lines)
  local pt=$2 pb=$3; shift 3
  r 120 "$pt" 280 "$pb"; d 190 "$pt" 190 "$pb"; d 210 "$pt" 210 "$pb"
  d 120 $((T + 14)) 280 $((T + 14)); d 120 $((B - 14)) 280 $((B - 14))
  for y in "$@"; do
    o 160 "$y" 6; o 240 "$y" 6
    d 190 "$y" 120 $((y - 16)); d 190 "$y" 120 $((y + 16)); d 210 "$y" 280 $((y - 16)); d 210 "$y" 280 $((y + 16))
  done
  ch 120 160 $((pt - 8)) "e"; ch 160 190 $((pb + 16)) "m"; ch 160 240 $((pb + 34)) "w"
  cv 300 "$pt" "$1" "e1"; [ $# -gt 1 ] && cv 300 "${@: -2:1}" "${@: -1}" "p"
  t 10 20 "Chapa frontal: filas de tornillos y líneas de rotura"; t 300 290 "-- línea de rotura"
}
frontal() {
  pinta "$1_01.jpg" "$(alzado "$@")"; pinta "$1_02.jpg" "$(frente "$@")"; pinta "$1chapa.jpg" "$(chapa "$@")"
}
frontal FB 70 222 90 132 176
frontal F00B $T 218 132 156 188
frontal F01B $T 218 132 172 194
frontal F00BC $T 218 132 156 188
frontal F01BC $T 218 132 172 194
frontal F10B $T $B 134 186
frontal F20B $T 250 134 234

# --- Splices: two beam ends with the gap g, flanges at y 100-108 and 192-200.
empalme() {  # type
  l 20 100 196 100; l 20 108 196 108; l 20 192 196 192; l 20 200 196 200
  l 204 100 380 100; l 204 108 380 108; l 204 192 380 192; l 204 200 380 200
  l 196 100 196 200; l 204 100 204 200; zz 20 96 204; zz 380 96 204
  g 140 124 260 176; for x in 155 180 220 245; do ov $x 137; ov $x 163; done
  g 120 92 280 100; g 120 200 280 208; g 120 108 180 114; g 220 108 280 114; g 120 186 180 192; g 220 186 280 192
  for x in 135 165 235 265; do bv 92 114 $x; bv 186 208 $x; done
  t 268 160 "Cubrejuntas alma"; t 250 250 "Cubrejuntas alas ext."; l 290 240 270 208
  t 20 236 "Cubrejuntas alas int."; l 90 226 150 192
  ch 196 204 228 "g"; ch 220 245 122 "p"; cv 118 124 137 "e1"
  if [ "$1" = L00BC ]; then r 20 40 380 92; d 20 58 380 58; t 30 54 "Losa"; t 300 54 "Armadura"; fi
}
seccion_empalme() {  # type
  r 130 100 270 108; r 130 192 270 200; r 196 108 204 192
  g 120 92 280 100; g 120 200 280 208; g 140 108 190 114; g 210 108 260 114; g 140 186 190 192; g 210 186 260 192
  g 186 124 196 176; g 204 124 214 176; bh 196 204 137; bh 196 204 163
  for x in 160 240; do bv 92 114 $x; bv 186 208 $x; done
  t 10 20 "Sección por el empalme"; t 220 150 "Cubrejuntas alma"
  ch 130 270 228 "b"; cv 300 100 200 "h"; t 284 110 "tf"; t 176 150 "tw"
  if [ "$1" = L00BC ]; then r 40 40 360 92; for x in 80 140 200 260 320; do o $x 58 4; done; t 44 80 "Losa"; fi
}
for tipo in L00B L00BC; do
  pinta "${tipo}_01.jpg" "$(empalme $tipo)"; pinta "${tipo}_02.jpg" "$(seccion_empalme $tipo)"
done

# --- Pinned joint: the inner gusset of one member and the outer gussets of the other on a pin.
pinta P00P_01.jpg "$(
  l 10 110 130 110; l 10 190 130 190; l 10 118 130 118; l 10 182 130 182; l 130 110 130 190; zz 10 106 194
  g 130 125 240 175; r 170 115 270 185; l 270 110 270 190; l 270 110 390 110; l 270 190 390 190
  l 270 118 390 118; l 270 182 390 182; zz 390 106 194
  o 210 150 14; l 190 150 230 150; l 210 130 210 170
  t 222 138 "Bulón"; t 136 220 "Cartela interior"; l 180 210 190 175; t 240 94 "Cartelas exteriores"; l 250 98 250 115
  ch 130 240 250 "Lx"; cv 100 125 175 "Lz"; ch 240 270 270 "c"; ch 210 240 110 "eMin"
)"
pinta P00P_02.jpg "$(
  g 150 60 164 240; g 193 70 207 230; g 236 60 250 240
  l 110 144 290 144; l 110 156 290 156; r 98 136 110 164; r 290 136 302 164; d 90 150 310 150
  t 10 20 "Sección por el bulón"; t 120 128 "Bulón"; t 212 90 "Cartela interior"
  t 256 80 "Cartelas exteriores"; l 256 84 250 92
  ch 150 164 256 "t"; ch 193 207 256 "t"; ch 236 250 256 "t"
)"
