// a class and its private helper: fine
class A : public QObject { Q_OBJECT };
class AHelper : public QObject { Q_OBJECT };
