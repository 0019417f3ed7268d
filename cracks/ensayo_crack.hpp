#pragma once
// A crack-width test of the database: one laboratory test on a reinforced concrete member in
// flexure or in tension, with its section, bars, materials and the measured crack widths and
// spacings at a series of steel stresses. Lengths in mm, stresses and strengths in MPa. The
// modular ratio of every method is 20 / fcm^(1/3) (Es = 200000 MPa over Ec = 10000 fcm^(1/3)).
//
// One record is reused for every test an operation walks: each reading overwrites its fields.
// The crack models are its methods (modelos_crack.cpp).

#include <string>
#include <vector>

namespace cracks {

class TEnsayoCrack {
 public:
  int NumeroEnsayo = 0;  // selects the file "Ensayo-No.<n>.DBF"
  std::string Autores, Referencia, Fuente;
  int NumeroFuente = 0;
  std::string Denominacion;
  char TipoSeccion = 'R';  // 'R' rectangular, 'T', 'I', 'C' circular (either case)
  char TipoEnsayo = 'F';   // 'F' flexure, 'T' tension (either case)
  std::string DescripcionEnsayo;
  double b = 0.0, h = 0.0, bw = 0.0, hf = 0.0, bfInf = 0.0, hfInf = 0.0, d = 0.0;
  double SigmaSr = -1000.0;  // -1000: the file gives none; computed when first needed
  // Per load step, equal lengths: steel stress, mean width, mean spacing (-1000 when not
  // measured), maximum width.
  std::vector<double> Sigma, Wm, Sm, Wmax;
  double cInf = 0.0, cLat = 0.0;  // covers, absolute values
  int nBarras = 0, nCapas = 0, nBarrasCapa = 0;
  double fi = 0.0;
  double fcm = 0.0, fct = 0.0, ValorMaterial2 = 0.0;  // absolute values
  char Adherencia = 'C';  // 'C' ribbed, 'L' plain
  std::string LineaAdherencia;
  bool MedidaSuperficial = true;
};

}  // namespace cracks
