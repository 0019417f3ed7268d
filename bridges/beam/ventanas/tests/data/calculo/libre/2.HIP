[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
q|Z|G/90|0/100|2/2|1
EOCab
