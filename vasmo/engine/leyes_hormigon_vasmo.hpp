#pragma once
// Material laws of concrete in time: modulus of elasticity with age, creep function, free
// shrinkage and tensile strength.
//
// Units are Vasmo's: ages and times in days, humidity in percent, strengths and moduli in the
// units the caller passes (the laws' constants expect MPa-like strengths for fck). Compliances
// come out in 1e-6 per unit of modulus, shrinkage strains in 1e-6 (positive = shortening).
//
// Every function is pure (no global is read); the only side effect is a message through
// muestra_mensaje(): the warning of a loading age of 0 or less in fi(), and the refusal of a law,
// code or cement kind that has no defined result, or of data outside a formula's domain (a
// non-positive size, a humidity at or above 110 %...). A refused call returns 0, never NaN or an
// infinity.
//
// Cement kinds: 0 normal or rapid hardening, 1 slow hardening, 2 rapid hardening high strength.

#include <cstdint>

// Creep data of one concrete part at one time (passed by value to fi()).
struct datos_fluencia {
  // 1: drying creep is added (law 0); 2: the concrete is in water (laws 1, 2, 3 replace the
  // humidity, law 0 adds no drying creep); other values: neither.
  std::uint8_t condicion = 0;
  double factor_flexibilidad = 1;       // the composition's creep factor: multiplies the creep
  double factor_fluencia = 1;           // multiplies the creep part (laws 0 to 3)
  double flexibilidad_instantanea = 1;  // 1: computed; otherwise the instantaneous compliance
  double t0_secado = 0;                 // age at the start of drying (law 0)
  double tapl = 0;                      // age at loading t0
  double t = 0;                         // current age
  double coef_modulo_2 = 0;             // second coefficient of modulus law 7
  double coef_modulo_1 = 0;             // first coefficient of modulus law 7
  double q5 = 0, q4 = 0, q3 = 0, q2 = 0, q1 = 0;  // law 0; q2..q5 all 0: computed by the law
  double alfa2 = 0;                               // law 0 curing factor
  double arido_b = 0, arido_a = 0;                // aggregate contents (arido_a: fine, law 1)
  double cemento = 0;                             // cement content c
  double agua = 0;                                // water content w
  double fi_u = 0;                                // law 1 ultimate creep coefficient
  double aire = 0;                                // air content (percent)
  double asiento = 0;                             // slump
  double humedad = 0;                             // relative humidity RH (percent)
  double E28 = 0;        // 28-day modulus (input of modulus law 7, output of laws 0 to 3)
  double fck = 0;        // characteristic strength
  double perimetro = 0;  // perimeter u of the part
  double area = 0;       // area A of the part (its absolute value is used)
};

// Shrinkage data of one concrete part at one time (passed by value).
struct datos_retraccion {
  double t_inicio = 0;                  // start of the shrinkage count (callers pass 0)
  double t = 0;                         // age of the concrete
  double flexibilidad_instantanea = 1;  // compliance override of the modulus law (1 = computed)
  double coef_modulo_2 = 0;             // second coefficient of modulus law 7
  double coef_modulo_1 = 0;             // first coefficient of modulus law 7
  double E28 = 0;                       // 28-day modulus of the part
  double alfa2 = 0;                     // law 0 curing factor
  double agua = 0;                      // water content w
  double fck = 0;                       // characteristic strength
  double eps_shu = 0;                   // law 1 ultimate shrinkage (1e-6)
  double t0_secado = 0;                 // age at the start of drying
  double cemento = 0;                   // cement content c
  double aire = 0;                      // air content (percent)
  double psi = 0;                       // fine-aggregate percentage
  double asiento = 0;                   // slump
  double humedad = 0;                   // relative humidity RH (percent)
  double perimetro = 0;                 // perimeter u of the part
  double area = 0;                      // area A of the part (its absolute value is used)
};

// Modulus of elasticity at age t under law `modelo` (0, 1, 2, 3, 5 or 7; Δ = t - t0). Laws 0 to 3
// also store their 28-day modulus in E28; law 7 reads it, with its coefficients c and b. A
// compliance J other than 1 (1e-6 units) overrides every law: the result is 1e6/J; fck = -1000
// with J = 1 gives -1000. Laws 4, 6 and codes outside 0..7, and cement kinds outside 0..2 under
// law 3, are refused (message, result 0, E28 untouched).
double calcula_modulo_hormigon_edad(int modelo, double& E28, int tipo_cemento, double fck, double t,
                                    double t0, double c, double b, double J);

// Creep function under law `modelo_fluencia`: laws 0 (B3), 1 (ACI 209R), 2 (CEB-FIP 1978,
// analytic) and 3 (Model Code 1990) give the compliance J(t, tapl) in 1e-6 per unit of modulus;
// law 4 (CEB-FIP 1978 with tables) gives the creep coefficient phi(t, tapl) alone. The
// composition's factor factor_flexibilidad amplifies the creep, never the instantaneous
// compliance: J(t, tapl) = J(tapl, tapl) + factor_flexibilidad·(creep of the law), so that
// J(tapl, tapl) is 1/E(tapl) whatever the factor, as the load step takes it, and a factor of 0
// leaves no creep. The moduli come from calcula_modulo_hormigon_edad(modelo_modulo, ...). A
// loading age of 0 or less is warned about and replaced by 0.1. Codes outside 0..4 are refused
// (message, result 0).
double fi(int modelo_fluencia, int tipo_cemento, std::int16_t modelo_modulo, datos_fluencia datos);

// The creep coefficient phi(t, tapl) of the creep function fi(), referred to the modulus at
// loading: the creep strain under a constant stress sigma applied at age tapl is
// phi·sigma/E(tapl). The step-by-step fit (calcula_coeficientes_dirichlet), the rheology listing
// (.REO) and the age-adjusted run all take it from here. It is the creep of the function,
// C = J(t, tapl) - J(tapl, tapl), over the instantaneous compliance of the load step: C/q1 when
// the composition gives the B3 coefficient q1 (`q1`, not 0), else E(tapl)·C·1e-6 with
// E(tapl) = calcula_modulo_hormigon_edad(modelo_modulo, ..., datos.coef_modulo_1,
// datos.coef_modulo_2, datos.flexibilidad_instantanea), the modulus the load step takes. It is
// 0 at loading and grows as J does. Law 4, whose fi() is a coefficient referred to the 28-day
// modulus as law 2's, gives phi·E(tapl)/E(28). 0 at t <= tapl and for a refused law; a loading
// age of 0 or less is taken as 0.1.
double coeficiente_fluencia(int modelo_fluencia, int tipo_cemento, std::int16_t modelo_modulo,
                            double q1, const datos_fluencia& datos);

// Free shrinkage strain (1e-6) times `factor` under law `modelo`: 0 (B3), 1 (ACI 209R),
// 2 (CEB-FIP 1978, analytic) or 3 (Model Code 1990); 0 when t <= 0. Other codes are refused
// (message, result 0).
double calcula_retraccion_modelo(int modelo, int tipo_cemento, std::int16_t modelo_modulo,
                                 datos_retraccion datos, double factor);

// Tensile strength used by the cracking check: 0 for code 10, otherwise 0.45·x^(2/3).
double calcula_traccion_hormigon(int codigo, double x);
