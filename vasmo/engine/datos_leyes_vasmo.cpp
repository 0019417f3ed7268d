/*
 * Gathers the arguments of the creep and shrinkage laws for one concrete part. Both functions take
 * part p of the section type in hand, follow its composition index to the mix constants, and add
 * the model-wide coefficients and the area from the section's property table. They calculate no
 * law themselves, and the section type must be loaded and p and its composition index valid before
 * either is called.
 */
#include "vasmo/engine/datos_leyes_vasmo.hpp"

#include <utility>

#include "vasmo/engine/modelo_vasmo.hpp"

datos_fluencia datos_fluencia_parte(int p, double t, double tapl, double humedad) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  datos_fluencia d;
  d.condicion = 1;
  d.factor_flexibilidad = comp.factor_flexibilidad;
  d.factor_fluencia = FactorFluencia;
  d.flexibilidad_instantanea = FlexibilidadInstantanea;
  d.t0_secado = parte.edad_secado;
  d.tapl = tapl;
  d.t = t;
  d.coef_modulo_1 = std::as_const(CoefsModulo)[1];
  d.coef_modulo_2 = std::as_const(CoefsModulo)[2];
  d.q1 = comp.q1;
  d.q2 = comp.q2;
  d.q3 = comp.q3;
  d.q4 = comp.q4;
  d.q5 = comp.q5;
  d.alfa2 = comp.alfa2;
  d.arido_a = comp.arido_a;
  d.arido_b = comp.arido_b;
  d.cemento = comp.cemento;
  d.agua = comp.agua;
  d.fi_u = comp.fi_u;
  d.aire = comp.aire;
  d.asiento = comp.asiento;
  d.humedad = humedad;
  // Ten kg/cm2 count as one MPa: 350 in the file becomes 35 here, and fck is scaled alike.
  d.E28 = parte.E28 / 10.0;
  d.fck = comp.fck / 10.0;
  d.perimetro = parte.perimetro;
  d.area = std::as_const(SeccionTipoActual.propiedades)[p][kPropArea];
  return d;
}

datos_retraccion datos_retraccion_parte(int p, double t, double humedad) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[p];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  datos_retraccion d;
  d.t_inicio = 0.0;
  d.t = t;
  d.flexibilidad_instantanea = FlexibilidadInstantanea;
  d.coef_modulo_1 = std::as_const(CoefsModulo)[1];
  d.coef_modulo_2 = std::as_const(CoefsModulo)[2];
  d.E28 = parte.E28 / 10.0;
  d.alfa2 = comp.alfa2;
  d.agua = comp.agua;
  d.fck = comp.fck / 10.0;
  d.eps_shu = comp.eps_shu;
  d.t0_secado = parte.edad_secado;
  d.cemento = comp.cemento;
  d.aire = comp.aire;
  const double aridos = comp.arido_a + comp.arido_b;
  // With 700 of arido_a and 1100 of arido_b this gives 700 / 1800 * 100 = 38.9. A mix without
  // aggregates gives 0 and avoids dividing zero by zero.
  d.psi = aridos != 0.0 ? comp.arido_a / aridos * 100.0 : 0.0;
  d.asiento = comp.asiento;
  d.humedad = humedad;
  d.perimetro = parte.perimetro;
  d.area = std::as_const(SeccionTipoActual.propiedades)[p][kPropArea];
  return d;
}
