drop /* a */ view v;
