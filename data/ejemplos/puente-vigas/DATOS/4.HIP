Hipótesis 4: sobrecarga uniforme: carril de 3 m a 9 kN/m2 sobre la viga 1, 2.5 kN/m2 en el resto
[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|0/4|27/27|1 a 6
q|Z|G/90|0/4|6.5/6.5|7 a 12
q|Z|G/90|0/4|6.5/6.5|13 a 18
EOCab
