Hipótesis 1: peso propio de vigas y losa (30 kN/m por viga)
[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|0/4|30/30|1 a 18
EOCab
