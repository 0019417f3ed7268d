[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]
EOCab
