#pragma once
// The deck models read back by the time-dependent engine (modelos_lectura_vasmo.cpp), behind a
// header that includes neither model.

#include <string>
#include <utility>
#include <vector>

struct modelos_resultado_paso {
  bool leido = false;
  std::vector<std::string> avisos;  // messages of the reading and of the step
  int nudos = 0, barras = 0, hipotesis = 0, secciones_tipo = 0;
  double tiempo_hipotesis_1 = 0.0;
  std::vector<double> cortantes;  // per bar section, 1-based (entry 0 unused)
  std::vector<double> momentos;
  // Vertical reaction of every support node of the step (node, reaction), in support order.
  std::vector<std::pair<int, double>> reacciones_verticales;
};

// Reads the model of job base `base` (lee_datos_vmr) and solves its hypothesis `hipotesis` alone
// at its time, with the bars active then: one linear step, no history before it.
modelos_resultado_paso modelos_resuelve_hipotesis(const std::string& base, int hipotesis);
// The same for hypothesis 1.
modelos_resultado_paso modelos_resuelve_fase_metalica(const std::string& base);
