Hipótesis 3: carga muerta, pavimento y pretiles (6 kN/m por viga)
[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|0/4|6/6|1 a 18
EOCab
